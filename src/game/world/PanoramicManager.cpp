/*
 * Moves the game from one room scene to another and keeps track of the rooms that are present. A
 * switch names the new room as current first, then unloads the old one and loads the next, at once
 * or in the background, using a scene prepared earlier if it matches. Rooms register themselves
 * when they appear, which may be after the switch has reported its end, so a state change for an
 * absent room is stored until then. The registered rooms also decide whether the back action for
 * going home is in place.
 */
#include "game/world/PanoramicManager.h"

#include <stdexcept>
#include <utility>

#include "game/Main.h"
#include "game/world/PanoramicScene.h"
#include "services/input/BackController.h"
#include "services/input/LockHold.h"
#include "services/loading/LoadManager.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/SettingManager.h"
#include "services/util/LogReporter.h"
#include "services/util/TimeHelper.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"

namespace Marlo::Panoramics {

namespace {

/// Where a scene's load stops until it may be activated.
constexpr float PROGRESS_LOADED = 0.9f;
constexpr float HOME_BLUR_SECONDS = 0.5f;

void ShowProgress(float ratio) {
    // The common UI may be absent, in which case the progress is not shown.
    if (const Ref<CommonUI> common = UIManager::I()->CommonUI) {
        common->Loading().SetRatio(ratio);
    }
}

}  // namespace

REGISTER_TYPE(PanoramicManager, Component);

void PanoramicManager::OnCreate() {
    MonoSingleton::OnCreate();
    m_panoramicPostEffect.emplace();
    for (const PanoramicInfo& info : SettingManager::I().PanoramicInfos()) {
        // Keeps pointers to the infos, not copies; with a duplicate key the first info stays.
        m_panoramicSceneDict.emplace(info.Key, &info);
    }
}

// The chapter's first post effect setting names its room; a chapter without one gives an empty
// key.
std::string PanoramicManager::GetPanoramic(Chapter chapter) {
    const ChapterInfo* info = SettingManager::I().GetChapterInfo(chapter);
    return info && !info->PanoramicPostEffectSettings.empty() ? info->PanoramicPostEffectSettings.front().Panoramic
                                                              : "";
}

const PanoramicInfo* PanoramicManager::GetPanoramicInfo(const std::string& key) const {
    return m_panoramicSceneDict.contains(key) ? m_panoramicSceneDict.at(key) : nullptr;
}

PanoramicType PanoramicManager::GetType(const std::string& key) const {
    const PanoramicInfo* info = GetPanoramicInfo(key);
    return info ? info->Type : PanoramicType::Unknown;
}

bool PanoramicManager::IsShowUI(const std::string& key) const {
    const PanoramicInfo* info = GetPanoramicInfo(key);
    // An unknown key counts as a room that shows the UI.
    return !info || info->IsShowUI;
}

PanoramicScene* PanoramicManager::FindScene(const std::string& key) const {
    return m_panoramicDict.contains(key) ? m_panoramicDict.at(key).Get() : nullptr;
}

void PanoramicManager::SwitchPanoramic(bool sync, const std::string& next, Action onSwitchComplete, float delay) {
    const PanoramicInfo* info = GetPanoramicInfo(next);
    // Thrown before anything is changed, so an unknown key leaves the current room as it is.
    if (!info) {
        throw std::invalid_argument("Error : Target Paranomic is not set up yet!!");
    }
    // Done even when the room stays the same, so the UI matches it after each call.
    UIManager::I()->Ingame->ShowUI(info->IsShowUI);
    if (next == m_current) {
        onSwitchComplete();
        return;
    }
    // The new key is current from here on, although its scene may still be loading or waiting for
    // the delay. Change relies on this to store a state under the coming room.
    m_previous = std::exchange(m_current, next);
    // The clock starts before the delay, so the logged time includes it.
    const Action onLoaded{
        this, [this, info, onSwitchComplete, startedAt = Time::Wall()] {
            const Chapter chapter = DeviceCacher::GetChapter(Main::I()->CurrentMode());
            LogReporter::Add(fmt::format("# Download End: {}, Panoramic, {}, {}", EnumName(chapter), info->Key,
                                         TimeHelper::TotalSeconds(startedAt, Time::Wall())));
            m_panoramicPostEffect->UpdatePostEffectBy(info->Key);
            onSwitchComplete();
        }};
    if (sync) {
        // The old key is copied, as m_previous may have changed by the time a delayed call runs.
        DelayCall(delay, [this, left = m_previous, info, onLoaded] { LoadSceneSync(left, info->Scene, onLoaded); });
    } else {
        LoadSceneAsync(m_previous, info->Scene, onLoaded, delay);
    }
}

void PanoramicManager::Prepare(const std::string& next) {
    const PanoramicInfo* info = GetPanoramicInfo(next);
    const PanoramicInfo* current = GetPanoramicInfo(m_current);
    // Nothing is prepared for an unknown or current room, a scene already prepared, a scene the
    // current room uses too, or one that does not exist.
    if (!info || next == m_current || info->Scene.sceneName == m_preparedScene ||
        (current && current->Scene.sceneName == info->Scene.sceneName) || !Scenes::Exists(info->Scene.sceneName)) {
        return;
    }
    const std::string scene = info->Scene.sceneName;
    // Only one scene is held ready, so an earlier one gives way.
    DropPrepared();
    m_preparedScene = scene;
    m_prepared = Scenes::LoadInBackground(scene);
    // Keeps the scene from appearing until a switch allows it.
    m_prepared->AllowActivation(false);
}

// Hands the request over to the caller, so nothing stays prepared after this call. A request for a
// different scene is cancelled here, not kept for later.
std::shared_ptr<SceneRequest> PanoramicManager::TakePrepared(const std::string& scene) {
    if (scene != m_preparedScene) {
        DropPrepared();
        return nullptr;
    }
    m_preparedScene.clear();
    return std::exchange(m_prepared, nullptr);
}

void PanoramicManager::DropPrepared() {
    if (m_prepared) {
        Scenes::Cancel(*m_prepared);  // Not by name: the room being left may be a loaded copy of the same scene.
    }
    m_preparedScene.clear();
    m_prepared = nullptr;
}

void PanoramicManager::LoadSceneSync(const std::string& current, const std::string& nextScene, const Action& onLoaded) {
    if (!current.empty() && !FindScene(current)) {
        Log::Error("not contain panoramic component in unloading scene!");
    }
    Unload(current);
    const std::shared_ptr<SceneRequest> prepared = TakePrepared(nextScene);
    if (prepared) {
        Scenes::FinishBuilding(*prepared);  // What it has not built ahead yet.
    }
    // A prepared scene is used only if it is held at the loaded mark. One that is already done or
    // has not got that far is cancelled below and loaded afresh.
    if (prepared && !prepared->IsDone() && prepared->Progress() >= PROGRESS_LOADED) {
        prepared->AllowActivation(true);  // Appears in the next frame, as a scene loaded now would.
    } else if (!nextScene.empty()) {
        if (prepared) {
            Scenes::Cancel(*prepared);
        }
        Scenes::Load(nextScene);  // Reports a broken scene here too.
    }
    // Runs without waiting for the room to register; whoever needs the room itself goes through
    // WhenSceneStarted.
    onLoaded();
}

void PanoramicManager::LoadSceneAsync(const std::string& current, const std::string& nextScene, Action onLoaded,
                                      float delay) {
    // Unloading waits out the delay while the routine already loads, so the old room stays visible
    // in the meantime.
    DelayCall(delay, [this, current] { Unload(current); });
    StartRoutine(LoadPanoramicAsync(nextScene, std::move(onLoaded), delay));
}

// Takes its arguments by value, because the routine outlives the call that started it and reads
// them after its waits.
Routine PanoramicManager::LoadPanoramicAsync(std::string scene, Action onLoaded, float delay) {
    // The delay is a moment to reach, not a wait added to the loading. With a delay of 2 seconds,
    // a load of 0.5 waits another 1.5, and a load of 3 does not wait.
    const float switchAt = Time::Now() + delay;
    if (!Scenes::Exists(scene)) {
        LoadManager::StopForBrokenFile(fmt::format("Scenes/{}.scene.json: the file is missing", scene));
        co_return;
    }
    std::shared_ptr<SceneRequest> load = TakePrepared(scene);
    if (!load) {
        load = Scenes::LoadInBackground(scene);
        load->AllowActivation(false);
    }
    // A prepared scene is built already, or nearly, and still waits a frame as one that is built now would; what is
    // left of it is built in that frame, as the whole of an unprepared one is.
    ShowProgress(load->Progress());
    co_await NextFrame();
    Scenes::FinishBuilding(*load);
    if (!load->Error().empty()) {
        LoadManager::StopForBrokenFile(load->Error());  // The story cannot go on without its room.
        co_return;
    }
    ShowProgress(1);
    if (Time::Now() < switchAt) {
        co_await Seconds(switchAt - Time::Now());
    }
    // Added before activation is allowed, so that the completion cannot slip by unheard.
    load->Completed.Add(onLoaded);
    load->AllowActivation(true);
}

void PanoramicManager::WhenSceneStarted(Action action) { StartRoutine(AwaitCurrentScene(std::move(action))); }

// Tests before it waits, so a room that is present needs no extra frame. There is no time limit;
// UnloadCurrentScene ends the wait by stopping the routines.
Routine PanoramicManager::AwaitCurrentScene(Action action) {
    while (!CurrentScene()) {
        co_await NextFrame();
    }
    action();
}

// With zero or less the action runs inside this call, so its effects are there when the call
// returns.
void PanoramicManager::DelayCall(float seconds, Action action) {
    if (seconds > 0) {
        CallAfter(seconds, std::move(action));
    } else {
        action();
    }
}

// The two look-ups are separate: a room that has not registered is still unloaded by its scene
// name, and a key unknown to both does nothing.
void PanoramicManager::Unload(const std::string& key) {
    if (PanoramicScene* scene = FindScene(key)) {
        scene->Owner().SetActive(false);
    }
    if (const PanoramicInfo* info = GetPanoramicInfo(key)) {
        Scenes::Unload(info->Scene.sceneName);
    }
}

void PanoramicManager::UnloadCurrentScene() {
    // Pending routines and calls stop first, or a waiting switch could still load its room after
    // this clean-up.
    StopAllRoutines();
    CancelAllCalls();
    DropPrepared();
    m_panoramicLightDict.clear();
    Unload(m_previous);  // It is still there while a switch waits for its delay.
    Unload(std::exchange(m_current, {}));
    Resources::ReleaseUnused();
}

void PanoramicManager::Change(PanoramicState state) {
    if (PanoramicScene* scene = CurrentScene()) {
        scene->Change(state);
    } else {
        // Stored per room, so of several changes before the room appears the last one counts.
        m_panoramicLightDict[m_current] = state;
    }
}

void PanoramicManager::PrepareChange(PanoramicState state) {
    // A room that a cinema ends in registers only as the cinema ends.
    WhenSceneStarted({this, [this, state] { CurrentScene()->PrepareChange(state); }});
}

void PanoramicManager::HandlePanoramicChange(PanoramicScene& scene) {
    // Extracting removes the stored state, so it is applied once and not again when the room is
    // next loaded.
    if (const auto pending = m_panoramicLightDict.extract(scene.Scene)) {
        scene.Change(pending.mapped());
    }
}

void PanoramicManager::RegisterPanoramicScene(PanoramicScene& scene) {
    // A second room with the same key is refused and the first stays registered.
    if (!m_panoramicDict.emplace(scene.Scene, &scene).second) {
        Log::Error("Error Occurs: Instantiating PanoramicScene {} is already exist.", scene.Scene);
        return;
    }
    // A room that appears without a switch becomes the current one.
    if (m_current.empty()) {
        m_current = scene.Scene;
    }
    HandlePanoramicChange(scene);
    // Only the first room present adds the back action. A second one during a switch leaves it
    // alone, and it goes when the last room unregisters.
    if (m_panoramicDict.size() == 1) {
        RegisterBackToMenuBtn();
    }
}

void PanoramicManager::UnregisterPanoramicHandler(const std::string& key) {
    if (m_panoramicDict.erase(key) == 0) {
        Log::Error("Error : Trying to unregister not registered panoramic: {}", key);
    }
    if (m_panoramicDict.empty()) {
        UnregisterBackToMenuBtn();
    }
}

void PanoramicManager::RegisterBackToMenuBtn() {
    BackController::Register(BackPriority::Panoramic, {this, &PanoramicManager::AskToGoHome});
}

void PanoramicManager::UnregisterBackToMenuBtn() { BackController::Unregister(BackPriority::Panoramic); }

void PanoramicManager::AskToGoHome() {
    if (!Main::I()->IsPlaying()) {
        return;  // The game is still loading, or the room was opened on its own.
    }
    // Remembered so that restore takes away only a blur that was added here.
    const bool wasBlurred = ViewManager::I()->IsDualBlur(ViewLayer::Panoramic);
    if (!wasBlurred) {
        ViewManager::I()->FadeInDualBlur(ViewLayer::Panoramic, HOME_BLUR_SECONDS);
    }
    // Shared by both callbacks below, so whichever runs releases the same lock, and it lives as
    // long as they do.
    const auto hold = std::make_shared<LockHold>();
    hold->Take(LockType::Click | LockType::CameraRotate);
    const auto restore = [wasBlurred, hold] {
        if (!wasBlurred) {
            ViewManager::I()->FadeOutDualBlur(ViewLayer::Panoramic, HOME_BLUR_SECONDS);
        }
        hold->Release();
    };
    const auto onConfirm = [restore] {
        restore();
        BackController::Register(BackPriority::Panoramic);
    };
    // Confirming and declining both go through restore, so blur and lock are undone either way.
    Main::I()->GoHome(onConfirm, restore);
}

}  // namespace Marlo::Panoramics
