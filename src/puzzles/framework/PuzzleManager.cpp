/*
 * Keeps three things per puzzle key: the table row, the state, and the cached template with the
 * object made from it. A load caches the template and can create the puzzle from it; showing and
 * fading then work on the created object, and the end of a hide or fade-out decides whether object
 * and template are dropped together. States live apart from the objects, so unloading a puzzle
 * does not lose its progress. Fades started by screen transitions find their puzzle through the
 * fade-in and fade-out keys, which have to be set beforehand.
 */
#include "puzzles/framework/PuzzleManager.h"

#include <stdexcept>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/Main.h"
#include "game/flow/GameFlowInfo.h"
#include "painting/puzzles/PuzzlePaintSettings.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleSetting.h"
#include "services/input/BackController.h"
#include "services/loading/LoadManager.h"
#include "services/save/DeviceCacher.h"
#include "services/save/PigmentCacher.h"
#include "services/settings/SettingManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleManager, Component);

namespace {

/// Cameras and raycasters choose renderers and colliders by their own layers.
void TakeLayer(const SceneObject& parent, SceneObject& puzzle) {
    ExtensionMethods::ChangeLayer(puzzle, parent.Layer(), true);
}

// The puzzle keeps its local rotation and scale under the new parent, and zeroing the position
// then puts it at that parent's origin.
void Adopt(SceneObject& parent, PuzzleBase& puzzle) {
    TakeLayer(parent, puzzle.Owner());
    puzzle.Owner().SetParent(&parent, Keep::Local);
    puzzle.GetTransform().SetLocalPosition(Vec3(0));
}

/// Frames between the making of a puzzle and the first of its pictures sent to the device. Making it starts the
/// pictures of its sheet decoding on the workers, and sending one waits for it, so by then they are done.
constexpr int FRAMES_BEFORE_SENDING = 4;

}  // namespace

void PuzzleManager::OnCreate() {
    MonoSingleton::OnCreate();
    m_canvas = GetComponent<Engine::Canvas>();
    m_canvasScaler = GetComponent<Engine::CanvasScaler>();
    m_canvas->SetSortingLayerName("PuzzleDefault");
    LoadPuzzleInfo();
    // The sub-canvas needs its own protection from scene loads because `MoveToSubCanvas` hangs
    // puzzles on it that are still fading out.
    Scenes::KeepAcrossLoads(m_subCanvas->Owner());
}

void PuzzleManager::OnDestroy() {
    UnloadAll();
    MonoSingleton::OnDestroy();
}

// The chapter is stored for `Create`, which hands it to each puzzle it makes. Without
// `isResetState` the objects go but the states stay as they were.
void PuzzleManager::Init(Chapter chapter, bool isResetState) {
    m_chapter = chapter;
    UnloadAll();
    m_puzzleMask->SetEnabled(false);
    PigmentCacher::CurrentColor() = PigmentColor::Yellow;
    if (isResetState) {
        LoadPuzzleInfo();
    }
}

// This fixes the set of known keys: `SetState` changes existing entries and never adds one, so a
// key missing here stays `Unknown`.
void PuzzleManager::LoadPuzzleInfo() {
    m_states.clear();
    for (const PuzzleInfo* row : SettingManager::I().PuzzleInfos()) {
        m_states.emplace(row->Key(), PuzzleState::Before);
    }
}

// The first call builds the index from the settings and later calls reuse it. It stores pointers
// to the rows, not copies, so the rows must stay in place as long as the manager uses them.
const PuzzleInfo* PuzzleManager::GetInfo(const std::string& key) {
    if (m_infos.empty()) {
        for (const PuzzleInfo* row : SettingManager::I().PuzzleInfos()) {
            if (!m_infos.emplace(row->Key(), row).second) {
                Log::Error("The puzzle table has '{}' twice; the first row counts", row->Key());
            }
        }
    }
    const auto found = m_infos.find(key);
    return found == m_infos.end() ? nullptr : found->second;
}

const PuzzleInfo& PuzzleManager::RequireInfo(const std::string& key) {
    const PuzzleInfo* info = GetInfo(key);
    if (!info) {
        throw std::out_of_range(fmt::format("Not find puzzle '{}'", key));
    }
    return *info;
}

std::shared_ptr<PuzzleDefineBase> PuzzleManager::GetDefine(const std::string& key) {
    const PuzzleInfo* info = GetInfo(key);
    return info ? info->Define : nullptr;
}

NotebookState PuzzleManager::GetNotebookState(const std::string& key) {
    const PuzzleInfo* info = GetInfo(key);
    return info ? info->NotebookState : NotebookState::Icon;
}

PuzzleExtraType PuzzleManager::GetPuzzleExtraType(const std::string& key) { return I()->RequireInfo(key).ExtraType; }

PigmentColor PuzzleManager::GetPigmentCinema(FlowMode mode, const std::string& key) {
    if (RequireInfo(key).IsUsingPigment) {
        // The first pigment in cinema order that is both owned and not yet shown in this mode
        // wins. If the first is owned but shown, the second not owned, and the third owned and
        // unshown, the third is returned.
        for (const PigmentColor color : PigmentCacher::CinemaOrder()) {
            if (PigmentCacher::HasPigment(color) && !DeviceCacher::GetPigmentData(mode).IsShowCinema(color)) {
                return color;
            }
        }
    }
    return PigmentColor::Unknown;
}

PuzzleState PuzzleManager::GetState(const std::string& key) const {
    const auto found = m_states.find(key);
    return found == m_states.end() ? PuzzleState::Unknown : found->second;
}

void PuzzleManager::SetState(const std::string& key, PuzzleState state) {
    if (const auto found = m_states.find(key); found != m_states.end()) {
        found->second = state;
    }
}

void PuzzleManager::PassPuzzle(const std::string& key, const GameFlowInfo* step) {
    // The state has to change before the events are checked, because a rule fires only if all its
    // keys, this one included, count as passed.
    SetState(key, PuzzleState::After);
    RaisePassEvents(key);
    // Saving needs the step to be this very puzzle's flow; passing it with no step, or during
    // another one, changes only the state in memory.
    if (step && step->Type == GameFlowType::Puzzle && step->Value == key && !step->IsNecessary && !step->IsOverPass) {
        DeviceCacher::SaveUnnecessaryPuzzle(key);
    }
}

void PuzzleManager::RaisePassEvents(const std::string& key) {
    const auto isPassed = [this](const std::string& other) { return IsPassPuzzle(other); };
    for (const PuzzlePassActionEvent& rule : SettingManager::I().PuzzlePassActionEvents()) {
        // Only rules that name this key are looked at, so one completed earlier is not raised
        // again by an unrelated puzzle. With a rule for A and B, passing A raises nothing, and
        // passing B afterwards raises its events. A skipped puzzle does not count as passed.
        if (std::ranges::count(rule.PuzzleKeys, key) > 0 && std::ranges::all_of(rule.PuzzleKeys, isPassed)) {
            for (const ActionEvent& event : rule.ActionEvents) {
                DomainEvents::Raise(event);
            }
        }
    }
}

void PuzzleManager::SkipPuzzle(const std::string& key) {
    if (GetState(key) == PuzzleState::Current) {
        SetState(key, PuzzleState::Skip);
    }
}

bool PuzzleManager::IsPassPuzzle(const std::string& key) const {
    if (!m_states.contains(key)) {
        throw std::out_of_range(fmt::format("Not find puzzle key: {}", key));
    }
    return GetState(key) == PuzzleState::After;
}

bool PuzzleManager::IsPassOrSkipPuzzle(const std::string& key, PuzzleState& state) const {
    if (!m_states.contains(key)) {
        Log::Info("Not find puzzle key: {}", key);
        return false;
    }
    state = GetState(key);
    return state == PuzzleState::After || state == PuzzleState::Skip;
}

void PuzzleManager::Load(const std::string& key, bool isCreate, Action onLoaded) {
    const PuzzleInfo* info = GetInfo(key);
    if (!info) {
        Log::Warning("Not find puzzle '{}'", key);
        return;
    }
    if (!info->IsPreload()) {
        return;
    }
    if (FindPuzzle(key)) {
        onLoaded();
        return;
    }
    if (const auto cached = m_prefabs.find(key); cached != m_prefabs.end()) {
        Create(*cached->second, key);
        onLoaded();
        LogCounts();
        return;
    }
    // This runs when the template arrives. Storing it in `m_prefabs` keeps it in use, so a later
    // call for the same key can create the puzzle without loading again.
    const auto deliver = [this, key, isCreate, onLoaded](const std::shared_ptr<Template>& resource) {
        m_prefabs[key] = resource;
        // The prototype is asked rather than an instance, so reading ahead also works for a load
        // that creates nothing yet.
        if (const auto* prototype = resource->Prototype().GetComponent<PuzzleBase>()) {
            m_readAhead[key] = prototype->ReadAhead();
        }
        if (isCreate) {
            Create(*resource, key);
        }
        onLoaded();
        LogCounts();
    };
    LoadManager::I()->Load<Template>(info->Path, {this, deliver});
}

void PuzzleManager::Create(const Template& resource, const std::string& key) {
    // Two loads of one key can both be under way before either has made the puzzle; the later one
    // stops here instead of making a second object.
    if (FindPuzzle(key)) {
        return;
    }
    SceneObject& object = Instantiate(resource, m_root);
    TakeLayer(*m_root, object);
    const Ref<PuzzleBase> puzzle = object.GetComponent<PuzzleBase>();
    puzzle->Key = key;
    puzzle->Init(m_chapter);
    m_puzzles.push_back(puzzle);
    // The state is copied in after `Init`, so `Init` must not rely on it. A later `SetState`
    // changes the manager's map and not this copy.
    puzzle->State = GetState(key);
    StartRoutine(ExtensionMethods::SendPicturesAhead(&object, FRAMES_BEFORE_SENDING));
}

// The puzzle of the current step is kept unless it has been passed and cannot be entered
// afterwards. For example, a passed current puzzle with `BackButton` as its `IsEnterAfter` stays
// loaded, while one with `NoEnter` goes.
void PuzzleManager::UnloadUnusedAssets(const std::string& key) {
    if (!Main::I()->IsCurrentPuzzle(key) || (IsPassPuzzle(key) && RequireInfo(key).IsNoEnter())) {
        Unload(key);
    }
}

void PuzzleManager::Unload(const std::string& key) {
    if (PuzzleBase* puzzle = FindPuzzle(key)) {
        // The puzzle does its own unloading while its object still exists; only then is the object
        // destroyed and taken off the list.
        puzzle->Unload();
        puzzle->Owner().Destroy();
        std::erase_if(m_puzzles, [puzzle](const PuzzleBase* other) { return other == puzzle; });
    }
    // Template and read-ahead assets are let go even if no puzzle was created. This must come
    // before `ReleaseUnused`, since assets still held here would count as used.
    m_prefabs.erase(key);
    m_readAhead.erase(key);
    Resources::ReleaseUnused();
    LogCounts();
}

void PuzzleManager::UnloadAll() {
    // The loop runs over a copy because `Unload` removes entries from `m_puzzles`. It goes by
    // created puzzles, so a template cached without one is not dropped here.
    for (const Ref<PuzzleBase>& puzzle : std::vector(m_puzzles)) {
        if (puzzle) {
            Unload(puzzle->Key);
        }
    }
    // A puzzle that was left by going home still holds the back key.
    BackController::Unregister(BackPriority::Puzzle);
    Resources::ReleaseUnused();
    LogCounts();
}

void PuzzleManager::LogCounts() const {
    if (IS_DEBUG) {
        Log::Info("[PuzzleManager] {} cached, {} created", m_prefabs.size(), m_puzzles.size());
    }
}

PuzzleBase* PuzzleManager::FindPuzzle(const std::string& key) const {
    // The null check passes over entries whose object is already gone.
    const auto found =
        std::ranges::find_if(m_puzzles, [&key](const PuzzleBase* puzzle) { return puzzle && puzzle->Key == key; });
    return found == m_puzzles.end() ? nullptr : found->Get();
}

PuzzleBase& PuzzleManager::RequirePuzzle(const std::string& key) const {
    PuzzleBase* puzzle = FindPuzzle(key);
    if (!puzzle) {
        throw std::out_of_range(fmt::format("No key '{}' in puzzle dict", key));
    }
    return *puzzle;
}

Tween PuzzleManager::Show(const std::string& key, float time, float delay) {
    PuzzleBase& puzzle = RequirePuzzle(key);
    // The view is set up at once, even when `delay` holds back the fade itself.
    puzzle.InitView();
    return puzzle.Fade(true, time, delay, Ease::Linear, {});
}

void PuzzleManager::Hidden(const std::string& key, float time, float delay, Action onHidden) {
    if (PuzzleBase* puzzle = FindPuzzle(key)) {
        // The unload comes before `onHidden`, so that callback must not count on the puzzle still
        // existing.
        const auto finish = [this, key, onHidden] {
            UnloadUnusedAssets(key);
            CheckMask();
            onHidden();
        };
        puzzle->Hidden(time, delay, Ease::Linear, {this, finish});
    }
}

void PuzzleManager::SetFadeOutKey(std::string key) {
    m_fadeOutKey = std::move(key);
    m_fadeInKey.clear();
}

void PuzzleManager::Fade(bool isShow, float duration, float delay, Ease ease, Action onFaded) {
    // The key is copied because the members can be set anew while the fade is still running.
    const std::string key = isShow ? m_fadeInKey : m_fadeOutKey;
    const auto finish = [this, key, isShow, onFaded] {
        // Unlike in `Hidden`, the callback runs first here, while the outgoing puzzle still
        // exists.
        onFaded();
        if (!isShow) {
            UnloadUnusedAssets(key);
            m_fadeOutKey.clear();
        }
    };
    PuzzleBase& puzzle = RequirePuzzle(key);
    puzzle.InitView();
    puzzle.Fade(isShow, duration, delay, ease, {this, finish});
}

// Only direct children of the manager's own object count, by their own active flag, so a puzzle
// moved to the sub-canvas does not keep the mask on.
void PuzzleManager::CheckMask() {
    m_puzzleMask->SetEnabled(std::ranges::any_of(Owner().Children(), &SceneObject::IsActiveSelf));
}

int PuzzleManager::GetSiblingIndex(const std::string& key) const {
    const PuzzleBase* puzzle = FindPuzzle(key);
    return puzzle ? puzzle->Owner().SiblingIndex() : -1;
}

PuzzleBase* PuzzleManager::MoveToSubCanvas(const std::string& key) {
    PuzzleBase* puzzle = FindPuzzle(key);
    if (puzzle) {
        Adopt(m_subCanvas->Owner(), *puzzle);
    } else {
        Log::Error("No key '{}' in puzzle dict", key);
    }
    return puzzle;
}

PuzzleBase* PuzzleManager::MoveToMainCanvas(const std::string& key) {
    PuzzleBase* puzzle = FindPuzzle(key);
    if (puzzle) {
        Adopt(Owner(), *puzzle);
    } else {
        Log::Error("No key in puzzle dict");
    }
    return puzzle;
}

PuzzleBase* PuzzleManager::ActivavedPuzzleController() const {
    // The search runs from the newest puzzle back, so when two are active during a cross-fade, the
    // one created later is returned.
    const auto found = std::find_if(m_puzzles.rbegin(), m_puzzles.rend(),
                                    [](const PuzzleBase* puzzle) { return puzzle && puzzle->Owner().IsActive(); });
    return found == m_puzzles.rend() ? nullptr : found->Get();
}

std::string PuzzleManager::ActivatedPuzzleKey() const {
    const PuzzleBase* puzzle = ActivavedPuzzleController();
    return puzzle ? puzzle->Key : std::string();
}

void PuzzleManager::SetCanvas(Engine::Canvas* canvas) { m_canvas = canvas; }

void PuzzleManager::SetCanvasScaler(Engine::CanvasScaler* scaler) { m_canvasScaler = scaler; }

Vec4 PuzzleManager::Boundary() {
    // All zeros means that the boundary is not known yet. The first call then turns two opposite
    // screen corners into world points and keeps them; a value already filled in through the
    // registered field is used as it stands.
    if (m_boundary == Vec4(0)) {
        m_boundary = Vec4(Vec2(m_puzzleCamera->ScreenToWorldPoint(Vec3(0))),
                          Vec2(m_puzzleCamera->ScreenToWorldPoint(Vec3(Screen::Size(), 0))));
    }
    return m_boundary;
}

// Only x and y are limited and z passes through. With a boundary of (-8, -4.5, 8, 4.5), the
// position (10, 1, 3) becomes (8, 1, 3).
Vec3 PuzzleManager::ClampWorldPosition(Vec3 position) {
    const Vec4 boundary = Boundary();
    const Vec2 min(boundary.x, boundary.y);
    const Vec2 max(boundary.z, boundary.w);
    return {glm::clamp(Vec2(position), min, max), position.z};
}

const PaintSetting& PuzzleManager::GetPaintTexture(const std::string& key) { return I()->m_paintSetting->Get(key); }

// What is set up from outside is registered here; states, caches and fade keys are not, and begin
// empty.
void PuzzleManager::Reflect(TypeBuilder<PuzzleManager>& type) {
    type.Field("IS_DEBUG", &PuzzleManager::IS_DEBUG)
        .Field("m_root", &PuzzleManager::m_root)
        .Field("m_puzzleCamera", &PuzzleManager::m_puzzleCamera)
        .Field("m_puzzleMask", &PuzzleManager::m_puzzleMask)
        .Field("m_subCanvas", &PuzzleManager::m_subCanvas)
        .Field("m_paintSetting", &PuzzleManager::m_paintSetting)
        .Field("m_boundary", &PuzzleManager::m_boundary);
}

}  // namespace Marlo::Puzzles
