// Start-up, the choice of story, and the menu.

#include "game/Main.h"

#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Texture.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/ReviewController.h"
#include "game/npc/NPCManager.h"
#include "platform/achievements/AchievementManager.h"
#include "platform/analytics/MarloAnalyticsManager.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/GameLinks.h"
#include "services/audio/MusicAction.h"
#include "services/audio/PraxAudioManager.h"
#include "services/audio/VibrationManager.h"
#include "services/input/InputManager.h"
#include "services/language/LanguageManager.h"
#include "services/save/DLCCacher.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/DeviceSettings.h"
#include "services/settings/SettingManager.h"
#include "services/util/LogReporter.h"
#include "services/util/MainScene.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"
#include "ui/debug/DebugGameFlowUI.h"
#include "ui/menu/MenuHandler.h"

namespace Marlo {

namespace {

constexpr float BOOT_FADE_SECONDS = 0.5f;

struct StartUp {
    bool IsDone = false;
};

}  // namespace

REGISTER_TYPE(Main, Component);

void Main::Reflect(TypeBuilder<Main>& type) {
    type.Field("m_review", &Main::m_review)
        .Field("m_timeCD", &Main::m_timeCD)
        .Field("m_dialogHome", &Main::m_dialogHome)
        .Field("m_dialogExit", &Main::m_dialogExit)
        .Field("m_dialogReview", &Main::m_dialogReview)
        .Field("m_dialogNewDLC", &Main::m_dialogNewDLC)
        .Field("m_dialogContinueDLC", &Main::m_dialogContinueDLC)
        .Field("m_dialogSaveDamaged", &Main::m_dialogSaveDamaged)
        .Field("m_dialogSaveFailed", &Main::m_dialogSaveFailed)
        .Field("m_dialogSaveForbidden", &Main::m_dialogSaveForbidden)
        .Field("m_dialogSaveWorks", &Main::m_dialogSaveWorks)
        .Field("m_dialogPaintingFailed", &Main::m_dialogPaintingFailed)
        .Field("m_dialogPaintingWorks", &Main::m_dialogPaintingWorks)
        .Field("m_loadingUI", &Main::m_loadingUI)
        .Operation("ShowReview", &Main::ShowReview);
}

void Main::OnCreate() {
    MonoSingleton::OnCreate();
    SettingManager& settings = SettingManager::I();
    Screen::SetTargetFrameRate(settings.DeviceSetting().TargetFPS);
    Screen::SetKeptAwake(true);
    m_flowManager.Add(FlowMode::Ingame, settings.IngameFlowSetting());
    m_flowManager.Add(FlowMode::DLC, settings.DLCFlowSetting());
    m_buildSetting = settings.Debugger().BuildSetting;
    m_debugger = &settings.Debugger();
    // Needs both pointers set just above, and must come before `ReadOutgameAhead` and
    // `InitCommon`, which read the flags that it may overwrite.
    ForceReleaseValues();
    LinkServices();
    Preferences::ReadAhead();  // The first brush that a player picks reads them.

    const double startedAt = Time::ExactUnscaledNow();
    Log::Info("Start load common, current time since start:{}", startedAt);
    UIManager::I()->LoadCommon({this, [this, startedAt] {
                                    Log::Info("Fnish load common in {}secs", Time::ExactUnscaledNow() - startedAt);
                                    InitCommon();
                                }});
    ReadOutgameAhead();
}

// The condition matches the branch of `ShowFirstScreen` that loads the menu's set and then drops
// the request. If the two drift apart, the template is either held for nothing or not read ahead
// at all.
void Main::ReadOutgameAhead() {
    // The set is asked for only once the account's service and the game's own services are up, and read four frames
    // after this; its backdrop alone takes a worker longer than those frames to decode.
    if (MainScene::IsRunningbyMain() && m_debugger->IsShowMenu) {
        m_outgameAhead = Resources::LoadInBackground(UIManager::I()->OutgamePath(), typeid(Template));
    }
}

void Main::SendOutgameAhead() {
    const std::shared_ptr<Template> ahead = m_outgameAhead ? m_outgameAhead->Result<Template>() : nullptr;
    if (!ahead) {
        return;
    }
    // The agreement screen is switched off in the template. Its backdrop, which a worker has had four frames to decode,
    // goes in the frame after this one, which has little else to do, so that the screen's first frame need not make
    // its memory on the device.
    StartRoutine(ExtensionMethods::SendPicturesAhead(
        ExtensionMethods::LargestFirst(ahead->Prototype().ShownPictures(Inactive::Include)), 1));
}

// Services reach the game through these hooks. The lambdas look up the HUD, the puzzles and the
// views when they are called, not here, so a HUD that is loaded later is still found.
void Main::LinkServices() {
    GameLinks& links = GameLinks::Get();
    links.CurrentMode = {this, &Main::CurrentMode};
    links.HasItem = [](const std::string& key) {
        const IngameUI* hud = UIManager::I()->Ingame;
        return hud && hud->Notebook() && hud->Notebook()->HasItem(key);
    };
    links.IsPassPuzzle = [](const std::string& key) { return PuzzleManager::I()->IsPassPuzzle(key); };
    // A puzzle fading out under the next one is drawn by the sub view, so that its fade leaves the next one seen.
    links.MovePuzzleToSubCanvas = [](const std::string& key) {
        if (PuzzleBase* puzzle = PuzzleManager::I()->MoveToSubCanvas(key)) {
            puzzle->RenderView = &ViewManager::I()->PuzzleSubView();
        }
    };
    links.MovePuzzleToMainCanvas = [](const std::string& key) {
        if (PuzzleBase* puzzle = PuzzleManager::I()->MoveToMainCanvas(key)) {
            puzzle->RenderView = &ViewManager::I()->PuzzleView();
        }
    };
    MusicAction::SetDispatcher({this, &Main::TriggerMusicAction});
}

bool Main::IsStarted() { return Runtime::Service<StartUp>().IsDone; }

// The order matters: the save data is opened first, the flows read it, and the first screen needs
// the record that the flows have chosen. If the SDK fails, the task ends early: `IsStarted` stays
// false and no menu or game is loaded.
Task<> Main::InitCommon() {
    ViewManager::I()->Init();  // Ahead of the other services, or a failure of the SDK could not be shown.
    const bool isSdkReady = co_await InitHeskSDK();
    if (!isSdkReady) {
        Log::Warning("Hesk SDK init failed. Can not proceed.");
        co_return;
    }
    Log::Info("Start init system resources");
    const double startedAt = Time::ExactUnscaledNow();
    LogReporter::SetRecord(m_debugger->IsShowLogReport);
    DeviceCacher::Init(m_debugger->IsRecordPlayerData);
    // A debug start replaces one mode's data with a record built from the flow id. This has to
    // happen between `DeviceCacher::Init` and `InitFlows`, which reads its records back from
    // `DeviceCacher`.
    if (!m_debugger->IsRecordPlayerData && !m_debugger->DebugGameFlowId.empty()) {
        DeviceCacher::ResetData(m_debugger->Mode, GetDebugData(m_debugger->DebugGameFlowId));
    }
    NPCManager::I().SetCDTime(m_timeCD);
    InitFlows();
    InitServices();
    // Set before the first screen, so code that runs while it loads already sees the game as
    // started.
    Runtime::Service<StartUp>().IsDone = true;
    ShowFirstScreen(startedAt);
}

// The debugger's values survive only when its switch is on and the build is a develop one.
// Otherwise the start has logo and menu, and since `IsRecordPlayerData` becomes true, `InitCommon`
// ignores whatever is in `DebugGameFlowId`.
void Main::ForceReleaseValues() {
    if (m_debugger->IsUsingDebuggerSetting && m_buildSetting->Environment == BuildEnvironment::Develop) {
        return;
    }
    m_debugger->Mode = FlowMode::Ingame;
    m_debugger->IsShowLogo = true;
    m_debugger->IsShowMenu = true;
    m_debugger->IsRecordPlayerData = true;
    m_debugger->IsShowLogReport = false;
}

void Main::InitFlows() {
    for (const FlowMode mode : {FlowMode::Ingame, FlowMode::DLC}) {
        m_flowManager.Init(mode, GetFlowData(mode));
        RegisterFlowEvents(mode);
    }
    // With the menu, or when started from another scene, the saves decide which story is current.
    // A start straight into a game takes the debugger's mode instead, and any value other than DLC
    // counts as Ingame.
    if (!MainScene::IsRunningbyMain() || m_debugger->IsShowMenu) {
        UpdateFlowData_Record();
    } else {
        m_flowManager.Mode = m_debugger->Mode == FlowMode::DLC ? FlowMode::DLC : FlowMode::Ingame;
        m_flowData = GetFlowData(CurrentMode());
    }
}

void Main::InitServices() {
    InputManager::I()->Init(DeviceCacher::IsMotion());
    // A language saved earlier wins; the device's own is used only while none is stored.
    if (const std::string language = DeviceCacher::Language(); !language.empty()) {
        LanguageManager::I().ChangeLanguage(language);
    } else {
        LanguageManager::I().ChangeLanguage(Device::Current().Language());
    }
    PraxAudioManager::I()->Init();
    PraxAudioManager::I()->ChangeVoiceAssetsRefs(LanguageManager::I().Voice());
    MarloAnalyticsManager::RegisterQuitAnalytic({this, &Main::SendQuitGameflowIDAnalytic});
    MarloAnalyticsManager::RegisterQuitAnalytic({this, &Main::SendQuitPuzzleKeyAnalytic});
    VibrationManager::I().Init();
    DLCCacher::Init();
    m_thirdPartySDKs.InitSDKs();
    if (m_buildSetting->IsAchievement) {
        AchievementManager::Init();
    }
}

// Each of the three ways relies on `m_flowData` from `InitFlows`. From another scene, only the
// NPCs and the input effects are set up before the boot screen fades; without the menu, the game
// starts at the chosen record and `NextFlow` unlocks the story.
void Main::ShowFirstScreen(double startedAt) {
    if (!MainScene::IsRunningbyMain()) {
        Log::Info("不是從Main進入，不會觸發正式流程喔！");
        NPCManager::I().Init(m_flowData->Chapter);
        InputManager::I()->SetInputFXMode(InputFXMode::Ingame);
        FadeOutBootScreen();
    } else if (m_debugger->IsShowMenu) {
        // Must come before `LoadOutgame`, whose callback lets go of the template.
        SendOutgameAhead();
        UIManager::I()->LoadOutgame({this, [this, startedAt] {
                                         m_outgameAhead.reset();
                                         Log::Info("Finish init system resources in {} secs.",
                                                   Time::ExactUnscaledNow() - startedAt);
                                         InitOutgame({this, [this] { ShowMenu(m_debugger->IsShowLogo, false); }});
                                     }});
    } else {
        UIManager::I()->LoadIngame({this, [this] { InitGame(CurrentMode(), m_flowData, {this, &Main::NextFlow}); }});
    }
}

// Checks a save before handing it out: group 1 of the saved chapter and step must exist in the
// mode's flow table, which `OnCreate` adds beforehand. If it does not, the save is reset as
// damaged.
Main::SharedFlowData Main::GetFlowData(FlowMode mode) {
    const FlowData& stored = DeviceCacher::GetBranchData(mode).FlowData;
    const GameFlowId first(stored.Chapter, stored.Step, 1);
    if (!m_flowManager.GetInfo(mode, first)) {
        Log::Info("Not Find GamFlowId = {}", first.Id);
        DeviceCacher::ResetDamagedData(mode);
    }
    // Read anew rather than from `stored`, since the reset above may have replaced the data. Each
    // call makes a new record, so two calls do not share one.
    return std::make_shared<FlowData>(DeviceCacher::GetBranchData(mode).FlowData);
}

void Main::UpdateFlowData_Record() {
    const SharedFlowData first = GetFlowData(FlowMode::Ingame);
    const SharedFlowData second = GetFlowData(FlowMode::DLC);
    // The DLC is resumed only when the main story is untouched and the DLC is not. With progress
    // in both, or in neither, the main story is chosen.
    const bool isSecond = first->IsNewGame(FlowMode::Ingame) && !second->IsNewGame(FlowMode::DLC);
    m_flowManager.Mode = isSecond ? FlowMode::DLC : FlowMode::Ingame;
    m_flowData = isSecond ? second : first;
}

// An id whose group is 3 gets groups 1 and 2 as passed, and one with group 1 gets none. The id
// must begin with a number, as `std::stoi` throws otherwise.
FlowData Main::GetDebugData(const std::string& id) {
    const GameFlowId flow(std::stoi(id));
    FlowData data(flow.Chapter(), flow.Step());
    for (int group = 1; group < flow.Group(); ++group) {
        data.PassGroups.push_back(GameFlowId(flow.Chapter(), flow.Step(), group).Id);
    }
    return data;
}

// The flow manager is given the same record as `m_flowData`, not a copy. The mode must be set
// before `CurrentMode` is asked and before `GameStart`, which takes its mode and record from these
// members.
void Main::TriggerDebugGameStart() {
    m_flowData = std::make_shared<FlowData>(GetDebugData(m_debugger->DebugGameFlowId));
    m_flowManager.Init(m_debugger->Mode, m_flowData);
    m_flowManager.Mode = m_debugger->Mode;
    if (CurrentMode() == FlowMode::Ingame) {
        DeviceCacher::ResetData(FlowMode::Ingame, *m_flowData);
    }
    GameStart(0);
}

// Holds the story locked until `NextFlow` takes the lock off. `m_flowData` must be set, as the
// opening chapter comes from it.
void Main::InitOutgame(Action fnCompleted) {
    InputManager::I()->SetInputFXMode(InputFXMode::Outgame);
    m_flowManager.IsLock = true;
    Action onMenuLoaded = fnCompleted;
    if (m_buildSetting->IsShowDebugUI) {
        // Puts the loading of the debug UI between the menu and the caller's callback.
        // `fnCompleted` is captured by copy because this function may have returned by the time it
        // is used.
        onMenuLoaded = [fnCompleted] {
            UIManager::I()->LoadDebug([fnCompleted] {
                UIManager::I()->DebugUI->Show();
                fnCompleted();
            });
        };
    }
    UIManager::I()->Outgame->Init(OpeningChapter(), {this, &Main::IngameStart_NewChapter},
                                  {this, &Main::GameStart_Record}, onMenuLoaded);
}

Task<> Main::ShowMenu(bool isShowLogo, bool /*isShowReview*/) {
    if (isShowLogo) {
        const bool isLoggedIn = co_await InvokeHeskSdkFlow();
        // The menu can be shown with the logo again after a logout; the exchanged flag keeps the
        // handler from being registered twice. It is registered even when the login has failed.
        if (!std::exchange(m_isListeningForSwitchUser, true)) {
            DomainEvents::Register<HeskSwitchUserEvent>({this, &Main::HandleHeskSwitchUserEvent});
        }
        if (!isLoggedIn) {
            co_return;
        }
    }
    OutgameUI* outgame = &*UIManager::I()->Outgame;
    outgame->Menu->ChangeChapter(m_flowData->Chapter);
    const bool isNewGame = GetFlowData(FlowMode::Ingame)->IsNewGame(FlowMode::Ingame) &&
                           GetFlowData(FlowMode::DLC)->IsNewGame(FlowMode::DLC);
    if (isShowLogo) {
        // Left to `ShowOpening` to call, so the menu is not marked as reached while the opening
        // still covers it.
        const auto uncover = [this, outgame, isNewGame] {
            m_isMenuReached = true;
            outgame->Menu->FadeIn(true, isNewGame);
            outgame->Mask().OnBlack(false);
        };
        UIManager::I()->CommonUI->ShowOpening({outgame, uncover});
    } else {
        FadeOutBootScreen();  // It is still up after a start without the account flow.
        m_isMenuReached = true;
        outgame->Menu->FadeIn(true, isNewGame);
    }
}

void Main::FadeOutBootScreen() {
    // Does nothing without a boot screen or once it is switched off, so `ShowMenu` can call it on
    // each return to the menu.
    if (m_loadingUI && m_loadingUI->Owner().IsActiveSelf()) {
        SceneObject* screen = &m_loadingUI->Owner();
        Tweens::Fade(*m_loadingUI, 0, BOOT_FADE_SECONDS).OnComplete({screen, [screen] { screen->SetActive(false); }});
    }
}

GameFlowId Main::GetCurrentFlowId() const {
    const GameFlowInfo* step = m_flowManager.CurrentStep();
    return step ? step->GameFlowId : GameFlowId(m_flowData->Chapter, m_flowData->Step, 0);
}

// The group is not looked at: all of the first step counts as the chapter's start.
bool Main::IsChapterStart(Chapter chapter) const {
    return m_flowData->Chapter == chapter && m_flowData->Step == FlowData::DEFAULT_STEP;
}

void Main::NextFlow() {
    m_flowManager.IsLock = false;
    m_flowManager.NextFlow();
}

// With `time` at 0 or below, `onDelay` has run before this returns, so a caller must be ready for
// its effects at once.
void Main::DelayCall(float time, Action onDelay) {
    if (time > 0) {
        DelayInvoke(std::move(onDelay), time);
    } else {
        onDelay();
    }
}

void Main::DelayInvoke(Action action, float delay) { StartRoutine(CallLater(delay, std::move(action))); }

// Takes its arguments by value, so that the coroutine owns them while it waits; references could
// dangle by then.
Routine Main::CallLater(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace Marlo
