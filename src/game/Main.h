#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Task.h"
#include "framework/singletons/MonoSingleton.h"
#include "game/flow/FlowTransferManager.h"
#include "game/flow/GameFlowManager.h"
#include "game/flow/GameFlowTimer.h"
#include "platform/ThirdPartyPluginController.h"
#include "platform/account/HeskSDKController.h"
#include "services/save/PigmentColor.h"
#include "services/views/TransitionHandler.h"

namespace Engine {
class CanvasGroup;
class Texture2D;
class Sequence;
}  // namespace Engine

namespace Marlo::Settings {
class BuildSetting;
class DebuggerSetting;
}  // namespace Marlo::Settings

namespace Marlo::UI {
class HeskAgreementController;
}

namespace Marlo::NPCs {
class NPCHandler;
}

namespace Marlo::Panoramics {
struct TransitionCommon;
}

namespace Marlo {

class ReviewController;

/// The game controller: it boots the services, shows the menu, starts and resumes games, turns every `ActionEvent`
/// into work, and takes the player home again.
class Main : public MonoSingleton<Main> {
public:
    // Start-up and the menu (Main.cpp).
    FlowMode CurrentMode() const { return m_flowManager.Mode; }
    const GameFlowManager& Flows() const { return m_flowManager; }
    /// Between two steps this is the saved step's own id, with group 0.
    GameFlowId GetCurrentFlowId() const;
    bool IsChapterStart(Chapter chapter) const;
    bool IsCurrentPuzzle(const std::string& puzzleKey) const { return m_flowManager.CheckCurrentPuzzle(puzzleKey); }
    /// Whether there is a `Main` that has started the services. Asking never makes one.
    static bool IsStarted();
    /// From the replay of a game's progress until it is unloaded.
    bool IsPlaying() const { return m_isDispatching; }
    /// Prepares the menu's screen set, each time that it has been loaded.
    void InitOutgame(Action fnCompleted);
    /// With the logo come the account flow and the opening.
    Task<> ShowMenu(bool isShowLogo, bool isShowReview);
    /// Starts a game at the debugger's flow id.
    void TriggerDebugGameStart();
    /// Unlocks the story and lets it step on.
    void NextFlow();
    /// Calls at once when `time` is not above 0.
    void DelayCall(float time, Action onDelay);
    /// Always waits at least a frame.
    void DelayInvoke(Action action, float delay);

    // Into a game and through its chapters (MainGame.cpp).
    void IngameStart_NewChapter(Chapter chapter, float delay);
    /// Continue.
    void GameStart_Record() { GameStart(0); }
    /// Enters the second story, asking first when that would end a run.
    void TriggerDLCStart(float delay, Action fnCancelEvent);
    /// Also cancels whatever the game had scheduled.
    void UnloadIngame();

    // The dispatcher (MainActions.cpp), and the music of the current flows (MainReplay.cpp).
    void OnAction(const ActionEvent& event);
    void TriggerMusicAction(const std::string& triggerAction);
    /// The camera's turn to an NPC, for a transfer to wait on; none while its room is still loading.
    static std::optional<Tween> LookAtNPC(const std::string& npcKey);

    // Leaving (MainHome.cpp). Each asks the player first.
    void GoHome(Action fnConfirmEvent = {}, Action fnCancelEvent = {});
    void ExitGame();
    void ShowReview();

    // The publisher's account flow (platform/account/MainAccount.cpp).
    Task<bool> InitHeskSDK();
    Task<bool> InvokeHeskSdkFlow();
    /// Completes only when the SDK answers with something other than a logout.
    Task<> InvokeSwitchUserFlow();
    /// Returns the player to the account flow. From the menu it also withdraws the saved agreement.
    void OnLogout();
    /// False for the codes that end the application.
    static bool HandleUpdateStateCode(int code);
    /// Posts the test identity to the login-verify server, and logs how that went.
    Task<> TestServer();

    /// One row of the account table, which this edition does not ship.
    struct CNInfo {
        std::string Name;
        std::string Password;
        int CurrentChapter = 0;
        int PassChapter = 0;
        bool IsPass = false;
        std::string Desc1;
        std::string Desc2;
    };
    static constexpr const char* PATH_CN_ACOUNTS = "CN/CNSetting";
    static std::optional<CNInfo> GetCNInfo(const std::string& uid);

    static void Reflect(TypeBuilder<Main>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override {
        m_timer.OnTimer();
        TellAboutSaves();
    }
    void OnApplicationQuit() override { OnGameQuit(); }

private:
    using SharedFlowData = std::shared_ptr<FlowData>;

    // Main.cpp
    void LinkServices();
    Task<> InitCommon();
    void ForceReleaseValues();
    void ReadOutgameAhead();
    /// From the next frame on, the pictures of the set read ahead go to the device, the largest first.
    void SendOutgameAhead();
    void InitFlows();
    void InitServices();
    void ShowFirstScreen(double startedAt);
    SharedFlowData GetFlowData(FlowMode mode);
    void UpdateFlowData_Record();
    static FlowData GetDebugData(const std::string& id);
    void FadeOutBootScreen();
    static Routine CallLater(float seconds, Action action);

    // MainSaves.cpp
    /// Once the menu or a game is up, and the dialog is free: a damaged save that was kept aside, and a save or a
    /// painting that failed or works again.
    void TellAboutSaves();

    // MainGame.cpp
    void GameStart(float delay) { GameStart(CurrentMode(), m_flowData, delay); }
    void GameStart(FlowMode mode, SharedFlowData data, float delay);
    void GameStart_DLC(SharedFlowData data, float delay) { GameStart(FlowMode::DLC, std::move(data), delay); }
    void ShowDialog_NewDLC(float delay, Action fnCancelEvent);
    void InitGame(FlowMode mode, SharedFlowData data, Action fnComplete);
    void InitWorld(Action fnComplete);
    std::string GetCurrentPanoramic(const FlowData& data) const;
    Routine EnterGame();
    void UnloadOutgame();
    void RegisterFlowEvents(FlowMode mode);
    void UpdateCurrentFlow(FlowMode mode, GameFlowId id);
    void ChangeChapter(FlowMode mode, Chapter current, Chapter next, const Action& continuation);
    static void DisplayNotebook(FlowMode mode, const GameFlowInfo* info);
    void GameOver(FlowMode mode);
    void ResetDefaultFlowData();
    /// A callback that is skipped once the present game has been unloaded.
    template <class F>
    Action InGame(F function) const {
        return {m_game.get(), std::move(function)};
    }
    /// A sequence that is killed with the present game.
    Sequence CreateGameSequence() const;

    // MainActions.cpp
    bool OnStoryAction(const ActionEvent& event);
    bool OnPuzzleAction(const ActionEvent& event);
    bool OnCinemaAction(const ActionEvent& event);
    bool OnWorldAction(const ActionEvent& event);
    bool OnPresentationAction(const ActionEvent& event);
    void OnActionCompleted(const ActionEvent& event);
    static void UpdateNPCState_ActionCompleted(const ActionEvent& event);
    void StartHintTimer(const std::string& seconds, bool isLoop, ActionType hint);
    /// Once a puzzle has left the screen, solved or set aside, the next hint is a whole countdown away.
    void ResumeHintTimer();
    static void OnHint(ActionType type);
    void PlayTransfer(const std::string& key);
    static void OnTransferEnd(const std::string& key) { RaiseAction(ActionType::Transfer_End, key); }
    void FadeDayAndNight(bool isToNight, float seconds);
    /// Both go by the current step's transition keys.
    TransitionHandler& FadeInStep(const ActionEvent& event, FadeAction fade) const;
    TransitionHandler& FadeOutStep(const ActionEvent& event, FadeAction fade) const;
    /// Empty unless the current step is entered through a transition.
    std::string StepTransitionKey() const;

    // MainPuzzles.cpp
    void PuzzleStart(const ActionEvent& event);
    void PuzzleStart_Common(const ActionEvent& event, Callback<void(NPCHandler&)> onTappedNPC);
    void PuzzleStart_NormalGameFlow(const ActionEvent& event);
    void PuzzleStart_PanoramicPuzzle(const ActionEvent& event);
    void PuzzleStart_InsertPigmentCinema(const ActionEvent& event, const std::string& cinemaKey, PigmentColor color);
    void PlayPigment(const ActionEvent& event, const std::string& cinemaKey, PigmentColor color);
    void LoadPuzzleToShow(const std::string& key, Action onLoaded);
    void PuzzleEnd(const ActionEvent& event);
    void PuzzlePassAndFlow(const ActionEvent& event);
    void OnCinemaStart(const ActionEvent& event);
    void CinemaStart(const ActionEvent& event, bool isPigment, Action fnCompleted);
    void OnCinemaEnd(const ActionEvent& event);

    // MainPanoramics.cpp
    void EnterPanoramic(const ActionEvent& event, bool isZoom, bool isAuto);
    static void EnterPanoramic_Background(const std::string& key, float delay);
    void EnterByTransition(const ActionEvent& event, bool isAuto, const TransitionCommon& set);
    void SkipTransition(const std::string& next, const FadeAction& mask);
    void SwitchBehindMask(const std::string& next, const TransitionCommon& set, const FadeAction& mask);
    void SwitchByStepTransition(const ActionEvent& event, bool isAuto, float fadeOut, const FadeAction& mask);
    void EnterDreamland(const std::string& next);
    void ExitDreamland(const std::string& next);
    void HandOverTo(const std::string& next);
    void TransferInto(const std::string& next);
    /// The room that the current step moves into when it ends, or nothing: the one that it enters, the memory that the
    /// next step enters, or, when the next step begins another chapter, that chapter's first room.
    std::string RoomAfterStep() const;

    // MainReplay.cpp
    Routine LoadGameData(SharedFlowData data, Action fnComplete);
    void TriggerPassEvents(const std::vector<AudioEvent>& events);
    std::vector<AudioEvent> FilterEvents(const std::vector<AudioEvent>& events);

    // MainHome.cpp
    void EnterHome();
    /// Fades the game out, cleans up after it and shows the menu; with the logo after a logout.
    void LeaveGame(bool isShowLogo);
    /// Once the screen is black.
    void ReturnToMenu(bool isShowLogo);
    /// The chapter whose background the menu shows as it opens (`InitOutgame`).
    Chapter OpeningChapter() const { return m_flowData->Chapter; }
    void ShowCustomExitGameDialog();
    void OnGameQuit();
    void SendQuitGameflowIDAnalytic();
    void SendQuitPuzzleKeyAnalytic();

    // platform/account/MainAccount.cpp
    Task<> CheckUpdate();
    void HandleScreenCutout();
    Task<> UserSelectAgreement(Ref<HeskAgreementController> screen);
    bool HandleLoginStateCode(int code);
    bool HandleSwitchStateCode(int code);
    void HandleHeskSwitchUserEvent(const HeskSwitchUserEvent& event);
    void VerifyCNData();
    void InitCNData(const std::string& name);
    void ReloadMenu();

    SharedFlowData m_flowData = std::make_shared<FlowData>();  ///< The flow engine advances this same record.
    DebuggerSetting* m_debugger = nullptr;
    ThirdPartyPluginController m_thirdPartySDKs;
    Ref<ReviewController> m_review;
    float m_timeCD = 2;  ///< Seconds for which an NPC ignores taps after a thought.
    // Keys of the dialogs' texts.
    std::string m_dialogHome;
    std::string m_dialogExit;
    std::string m_dialogReview;
    std::string m_dialogNewDLC;
    std::string m_dialogContinueDLC;
    std::string m_dialogSaveDamaged = "Dialog/SaveDamaged";  ///< "{path}" stands for where the copy is.
    std::string m_dialogSaveFailed = "Dialog/SaveFailed";
    std::string m_dialogSaveForbidden = "Dialog/SaveUnreadable";  ///< "{path}" stands for where the save is.
    std::string m_dialogSaveWorks = "Dialog/SaveWorks";
    std::string m_dialogPaintingFailed = "Dialog/PaintingFailed";
    std::string m_dialogPaintingWorks = "Dialog/PaintingWorks";
    Ref<CanvasGroup> m_loadingUI;  ///< The boot screen.
    std::shared_ptr<BuildSetting> m_buildSetting;
    GameFlowManager m_flowManager;
    GameFlowTimer m_timer;
    FlowTransferManager m_flowTransfer;
    HeskSDKController m_heskSdkController;
    int m_logoutCount = 0;
    std::optional<AudioEvent> filteredBGMEvent;
    std::vector<AudioEvent> filteredAmbience;  ///< One for each bed, in the order of joining.
    /// Stands for the loaded game. It is replaced on unloading, which ends whatever was bound to it.
    std::unique_ptr<Object> m_game = std::make_unique<Object>();
    RoutineHandle m_entering;  ///< From the loading screen's end until the game lets go of the menu's set.
    bool m_isDispatching = false;
    bool m_isListeningForSwitchUser = false;
    bool m_isMenuReached = false;          ///< The account flow, with dialogs of its own, and the opening are over.
    bool m_isSaveFailureTold = false;      ///< Until the player is told that saving works again.
    bool m_isPaintingFailureTold = false;  ///< The same for the painted pictures.
    /// The fonts' glyph pages, kept from the way to the menu until the next game.
    std::vector<std::shared_ptr<Texture2D>> m_menuGlyphPages;
    /// The menu set's template, read as the game starts and held until the set is loaded, so that the pictures of
    /// the agreement screen decode while the game starts rather than while that screen waits for its first frame.
    std::shared_ptr<ResourceRequest> m_outgameAhead;
};

}  // namespace Marlo
