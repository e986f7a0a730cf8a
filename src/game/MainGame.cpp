// From the menu into a game, through its chapters, and out at its end.

#include <utility>

#include "engine/animation/Sequence.h"
#include "game/Main.h"
#include "game/cinema/CinemaManager.h"
#include "game/npc/NPCManager.h"
#include "game/world/PanoramicManager.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/input/BackController.h"
#include "services/input/InputManager.h"
#include "services/language/LanguageManager.h"
#include "services/save/DLCCacher.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/DebuggerSetting.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"
#include "ui/menu/MenuHandler.h"

namespace Marlo {

namespace {

/// Seconds of black between the loading screen and the game.
constexpr float ENTRY_PAUSE = 1;

// An empty result means that the notebook stays as it is. A cinema or a quote hides it, an NPC
// click shows the icon, and a chapter title changes nothing.
std::optional<NotebookState> NotebookStateFor(FlowMode mode, const GameFlowInfo& flow,
                                              const NotebookManager& notebook) {
    if (flow.Type == GameFlowType::Cinema || flow.Type == GameFlowType::Quote) {
        return NotebookState::Hidden;
    }
    if (flow.Type == GameFlowType::NPC_Click) {
        return NotebookState::Icon;
    }
    if (flow.Type != GameFlowType::Puzzle) {
        return std::nullopt;
    }
    if (!flow.IsAuto) {
        // A puzzle that the player starts himself shows the icon, but only once the notebook's
        // trigger is open.
        return notebook.IsTriggerOpen() ? std::optional(NotebookState::Icon) : std::nullopt;
    }
    // The mode is tested first, so the puzzle manager is not asked during the DLC, where an
    // automatic puzzle leaves the notebook alone.
    const bool isInNotebook =
        mode == FlowMode::Ingame && PuzzleManager::I()->GetNotebookState(flow.Value) == NotebookState::Puzzle;
    // A notebook that is already opening is not told to open again.
    return isInNotebook && !notebook.IsOpening() ? std::optional(NotebookState::Open) : std::nullopt;
}

}  // namespace

void Main::IngameStart_NewChapter(Chapter chapter, float delay) {
    // Data and mode are set here because the GameStart called below receives only the delay.
    m_flowData = std::make_shared<FlowData>(chapter);
    m_flowManager.Mode = FlowMode::Ingame;
    m_flowManager.Init(FlowMode::Ingame, m_flowData);
    GameStart(delay);
}

// The callbacks are built from last to first. They run as menu fade, loading screen, load of the
// game UI, InitGame, InitWorld and, after the saved progress has been loaded, EnterGame.
void Main::GameStart(FlowMode mode, SharedFlowData data, float delay) {
    // The routine is kept in m_entering so that ReturnToMenu can stop it when the player leaves
    // during the entry.
    const Action enter{this, [this] { m_entering = StartRoutine(EnterGame()); }};
    const Action init{this, [this, mode, data, enter] { InitGame(mode, data, enter); }};
    UIManager::I()->Outgame->Menu->FadeOut_Mask(delay, [init] {
        UIManager::I()->Loading().Show(true);
        UIManager::I()->LoadIngame(init);
    });
}

// Progress in the main game leads to the new-game question first, whatever the DLC save holds.
// With neither in progress the DLC starts at once, and with only a DLC save the player may
// continue it.
void Main::TriggerDLCStart(float delay, Action fnCancelEvent) {
    DLCCacher::Init();
    const SharedFlowData saved = GetFlowData(FlowMode::DLC);
    if (!GetFlowData(FlowMode::Ingame)->IsNewGame(FlowMode::Ingame)) {
        ShowDialog_NewDLC(delay, fnCancelEvent);
        return;
    }
    if (saved->IsNewGame(FlowMode::DLC)) {
        GameStart_DLC(std::make_shared<FlowData>(FlowMode::DLC), delay);
        return;
    }
    const auto resume = [this, saved, delay] {
        UIManager::I()->Dialog().Hidden(true);
        GameStart_DLC(saved, delay);
    };
    // Declining to continue does not cancel the start: it leads to the question about a new game.
    // The first dialog is hidden with false because the second one follows it on the same
    // backdrop.
    const Action askForNew{this, [this, delay, fnCancelEvent] { ShowDialog_NewDLC(delay, fnCancelEvent); }};
    UIManager::I()->Dialog().All(LanguageManager::I().GetMessage(m_dialogContinueDLC), {this, resume},
                                 [askForNew] { UIManager::I()->Dialog().Hidden(false, askForNew); });
}

void Main::ShowDialog_NewDLC(float delay, Action fnCancelEvent) {
    const auto start = [this, delay] {
        UIManager::I()->Dialog().Hidden(true);
        // Starting anew clears the saved data, which is why the player is asked first. It happens
        // before the fresh flow data is made.
        DeviceCacher::ResetAllDatas();
        GameStart_DLC(std::make_shared<FlowData>(FlowMode::DLC), delay);
    };
    const auto cancel = [fnCancelEvent] {
        fnCancelEvent();
        UIManager::I()->Dialog().Hidden(true);
    };
    UIManager::I()->Dialog().All(LanguageManager::I().GetMessage(m_dialogNewDLC), {this, start}, cancel);
}

void Main::InitGame(FlowMode mode, SharedFlowData data, Action fnComplete) {
    FadeOutBootScreen();
    InputManager::I()->SetInputFXMode(InputFXMode::Ingame);
    m_flowManager.Mode = mode;
    // Stored before the UI is initialised, since InitWorld runs as its callback and reads
    // m_flowData from the member.
    m_flowData = std::move(data);
    m_flowTransfer.Init();
    UIManager::I()->Ingame->Init(mode, InGame([this, fnComplete] { InitWorld(fnComplete); }));
}

void Main::InitWorld(Action fnComplete) {
    UIManager::I()->Ingame->Notebook()->SwitchState(NotebookState::Icon, false);
    // This has to come before GetCurrentPanoramic, which asks the flow manager for the current
    // step and the passed ones.
    m_flowManager.Init(CurrentMode(), m_flowData);
    m_flowManager.PreloadCurrentFlows();
    PuzzleManager::I()->Init(m_flowData->Chapter, true);
    NPCManager::I().Init(m_flowData->Chapter);
    // Saved progress is replayed only when the room switch calls back, so the room is there for
    // it.
    const Action replay = InGame([this, fnComplete] { StartRoutine(LoadGameData(m_flowData, fnComplete)); });
    PanoramicManager::I()->SwitchPanoramic(false, GetCurrentPanoramic(*m_flowData), replay);
    if (CurrentMode() == FlowMode::DLC) {
        DeviceCacher::GameDataDLC().ClearOneTimeDataDLC();
    }
}

std::string Main::GetCurrentPanoramic(const FlowData& data) const {
    // A current step that is itself a room change names the room directly, and the history does
    // not matter.
    if (const GameFlowInfo* step = m_flowManager.CurrentStep(); step && step->Type == GameFlowType::Panoramic) {
        return step->Value;
    }
    // Starts with the chapter's own room and walks through the passed steps, letting each
    // Panoramic_Enter result replace it. With chapter room A and results that entered B and then
    // C, the answer is C.
    std::string room = PanoramicManager::GetPanoramic(data.Chapter);
    for (const GameFlowInfo* passed : m_flowManager.GetPassInfo(data, false)) {
        for (const GameFlowResult& result : passed->Results) {
            if (result.Action.Type == ActionType::Panoramic_Enter) {
                room = result.Action.Value;
            }
        }
    }
    return room;
}

Routine Main::EnterGame() {
    UIManager& ui = *UIManager::I();
    // With a loading fade of 0.5 seconds this is 1.5, and a quote or chapter title then waits 2.5
    // seconds in black.
    const float fadeTime = ui.Loading().FadeOutTime() + ENTRY_PAUSE;
    ui.Loading().Hidden(true);
    // A save that was made between two steps has no current one.
    const GameFlowInfo* step = m_flowManager.CurrentStep() ? m_flowManager.CurrentStep() : m_flowManager.NextStep();
    const GameFlowType type = step ? step->Type : GameFlowType::Unknown;
    if (type == GameFlowType::Quote || type == GameFlowType::ChapterTitle) {
        // The game's mask stays black here, because a quote or chapter title brings its own
        // fade-in.
        ui.Ingame->Mask().OnBlack(true);
        co_await Seconds(fadeTime + ENTRY_PAUSE);
    } else if (type == GameFlowType::Panoramic) {
        ui.Outgame->Mask().OnEaseBlack(false, fadeTime, ENTRY_PAUSE, Ease::Linear);
    } else {
        // The menu's mask can go at once, as the game's own mask takes over and fades from black.
        ui.Outgame->Mask().OnBlack(false);
        ui.Ingame->Mask().OnEaseBlack(false, fadeTime, ENTRY_PAUSE, Ease::Linear);
    }
    // Only the branch for quotes and chapter titles has waited. Otherwise the first step begins
    // while the mask is still lifting.
    NextFlow();
    UnloadOutgame();
}

void Main::UnloadOutgame() {
    UIManager::I()->UnloadOutgame();
    // ReturnToMenu kept these glyph pages alive for the menu's texts; with the menu gone they can
    // be let go.
    m_menuGlyphPages.clear();
    if (m_buildSetting->IsShowDebugUI) {
        UIManager::I()->UnloadDebug();
    }
}

// Hands the flow manager its callbacks for one mode. The mode is captured in each of them, so
// progress is saved under the mode it belongs to.
void Main::RegisterFlowEvents(FlowMode mode) {
    m_flowManager.RegisterEvent(
        mode, {this, [this, mode](Chapter left, Chapter next, Action goOn) { ChangeChapter(mode, left, next, goOn); }},
        [mode](const GameFlowInfo* info) { DisplayNotebook(mode, info); },
        {this, [this, mode](GameFlowId id) { UpdateCurrentFlow(mode, id); }}, {this, [this, mode] { GameOver(mode); }},
        [mode](const FlowData& data, bool isRecord) { DeviceCacher::SaveFlowData(mode, data, isRecord); });
}

void Main::UpdateCurrentFlow(FlowMode mode, GameFlowId id) {
    // The id must belong to a flow of this mode, because the info is used straight away. Steps
    // other than puzzles need nothing here.
    if (const GameFlowInfo* info = m_flowManager.GetInfo(mode, id); info->Type == GameFlowType::Puzzle) {
        NPCManager::I().UpdateState_TurnToPuzzle(info->Value);
        PuzzleManager::I()->CurrentPuzzle(info->Value);
    }
}

void Main::ChangeChapter(FlowMode mode, Chapter current, Chapter next, const Action& continuation) {
    DeviceCacher::SavePassChapter(mode, current);
    // Lifts a lock that a day or night fade may have left, so that the flow can move in the new
    // chapter.
    m_flowManager.IsLock = false;
    NPCManager::I().Init(next);
    // The puzzles of the new chapter are set up, and unused resources released, only after the
    // room has been switched.
    PanoramicManager::I()->SwitchPanoramic(false, PanoramicManager::GetPanoramic(next), InGame([next] {
                                               PuzzleManager::I()->Init(next, false);
                                               Resources::ReleaseUnused();
                                           }));
    // Does not wait for the room: the story goes on as soon as the switch has been requested.
    continuation();
    DomainEvents::Raise(ChapterChangeEvent{next});
}

void Main::DisplayNotebook(FlowMode mode, const GameFlowInfo* info) {
    NotebookManager& notebook = *UIManager::I()->Ingame->Notebook();
    if (const std::optional<NotebookState> state = info ? NotebookStateFor(mode, *info, notebook) : std::nullopt) {
        notebook.SwitchState(*state, true);
    }
}

void Main::GameOver(FlowMode mode) {
    Log::Info("{} 結束啦！！！！！", EnumName(mode));
    // The chapter is read before ResetDefaultFlowData replaces m_flowData.
    DeviceCacher::SavePassChapter(mode, m_flowData->Chapter);
    LeaveGame(false);
    ResetDefaultFlowData();
}

void Main::ResetDefaultFlowData() {
    DeviceCacher::ResetAllDatas();
    m_flowManager.IsLock = true;  // The first chapter must not begin under the last one's fade.
    // The menu falls back to the main game, even when it was the DLC that ended.
    m_flowManager.Mode = FlowMode::Ingame;
    m_flowData = GetFlowData(FlowMode::Ingame);
    m_flowManager.Init(FlowMode::Ingame, m_flowData);
}

void Main::UnloadIngame() {
    // Unregistered first, so that actions raised during the teardown no longer reach OnAction.
    DomainEvents::Unregister<ActionEvent>({this, &Main::OnAction});
    m_isDispatching = false;
    // Game sequences have this object as their target. A new one takes its place, so the next game
    // starts with a target of its own.
    m_game = std::make_unique<Object>();
    StopAllRoutines();
    m_timer.Stop();

    CinemaManager::I()->Stop();
    BackController::Unregister(BackPriority::Cinema);
    PuzzleManager::I()->UnloadAll();
    ViewManager::I()->Transition().Reset();
    ViewManager::I()->ResetViews();
    // Zero seconds: the blur goes at once, as no sequence is left to fade it out.
    ViewManager::I()->FadeOuIrisBlur(ViewLayer::Panoramic, 0);
    InputManager::I()->UnLock();
    UIManager::I()->LetterBox().Hide();
    UIManager::I()->UnloadIngame();
    PanoramicManager::I()->UnloadCurrentScene();
}

// Use this for animations that belong to the running game: the target is m_game, which
// UnloadIngame replaces.
Sequence Main::CreateGameSequence() const {
    const Sequence sequence = Sequence::Create();
    sequence.SetTarget(*m_game);
    return sequence;
}

}  // namespace Marlo
