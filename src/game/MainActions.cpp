// The dispatcher: what each `ActionEvent` does.

#include "engine/animation/Sequence.h"
#include "game/Main.h"
#include "game/cinema/CinemaManager.h"
#include "game/npc/NPCManager.h"
#include "game/world/PanoramicManager.h"
#include "platform/achievements/AchievementManager.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/audio/PraxAudioManager.h"
#include "services/camera/CameraController.h"
#include "services/camera/ControllerSetting.h"
#include "services/input/InputManager.h"
#include "services/input/LockHold.h"
#include "services/save/DeviceCacher.h"
#include "services/save/PigmentCacher.h"
#include "services/settings/SettingManager.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"

namespace Marlo {

namespace {

// Carries out each story action by passing it to the subsystem that does the work. OnAction offers
// the event to five handlers in turn, and the first whose switch lists the type takes it. A step
// that takes time is entered by a start action and ended by a second action, which is often raised
// from a callback when the fade or animation is over and so comes back through the same
// dispatcher. Transfers are built here as one sequence from configured steps, and the small
// helpers at the end choose the fades from the current story step.
constexpr float DEPRECATED_BACKGROUND_DELAY = 3;
// Blocks both clicks and camera turning for the length of a transfer. PlayTransfer takes it only
// for transfers whose info sets IsLockInput.
constexpr LockType TRANSFER_LOCK = LockType::Click | LockType::CameraRotate;

IngameUI& Hud() { return *UIManager::I()->Ingame; }

/// An NPC whose scene is still loading is turned to when it appears, and the sequence does not wait for that.
void AppendLookAt(const Sequence& sequence, const std::string& npcKey) {
    // The handler is looked up while the sequence is being built, not when it reaches this step,
    // so the choice between the two branches is fixed before the earlier steps have played.
    if (const std::optional<Tween> turn = Main::LookAtNPC(npcKey)) {
        sequence.Append(*turn);
    } else {
        // The key is captured by copy, because the callback runs after this function has returned.
        sequence.AppendCallback([npcKey] { NPCManager::I().LookAtNPC(npcKey, true); });
    }
}

// Adds one configured step to the end of the sequence. Only a turn towards an NPC and Time_Waiting
// add length; the other steps are callbacks, so the step behind them follows at once.
void AppendStep(const Sequence& sequence, const FlowTransferStep& step) {
    // This is a reference into the step, but each lambda below captures it by value and so keeps a
    // string of its own until it runs.
    const std::string& value = step.Value;
    switch (step.Type) {
        case FlowTransferType::NPC_Animation:
            sequence.AppendCallback([value] { NPCManager::I().PlayAnimation(value); });
            break;
        case FlowTransferType::NPC_LookAt:
            AppendLookAt(sequence, value);
            break;
        case FlowTransferType::OS_Lower:
            // The subtitle is raised as an action instead of being shown directly, so it goes
            // through OnAction and ends in OnPresentationAction like one raised by the story.
            sequence.AppendCallback([value] { RaiseAction(ActionType::OS_Lower, value); });
            break;
        case FlowTransferType::OS_Upper:
            sequence.AppendCallback([value] { RaiseAction(ActionType::OS_Upper, value); });
            break;
        case FlowTransferType::Time_Waiting:
            // The text must begin with a number, since std::stof throws otherwise. "1.5" makes the
            // sequence wait for 1.5 seconds before the next step.
            sequence.AppendInterval(std::stof(value));
            break;
        case FlowTransferType::Tutorial_Drag360:
            // The flag is read while the sequence is being built. When it is already set, the step
            // adds nothing and the transfer runs straight on.
            if (!DeviceCacher::IsTutorial360()) {
                sequence.AppendCallback([] { Hud().Tutorial().ShowDrag360(); });
            }
            break;
        case FlowTransferType::Unknown:
            break;
    }
}

}  // namespace

// An empty result means that the NPC manager has no handler for the key. AppendLookAt relies on it
// to choose its fallback.
std::optional<Tween> Main::LookAtNPC(const std::string& npcKey) {
    const NPCHandler* npc = NPCManager::I().GetHandler(npcKey);
    if (!npc) {
        return std::nullopt;
    }
    const ControllerSetting& setting = ControllerSetting::Get();
    return CameraController::I()->DoFocus(npc->LookAtPos(), setting.FocusAngleSpeed, setting.FocusEase);
}

void Main::OnAction(const ActionEvent& event) {
    // The || stops at the first handler that returns true, so a type listed in two switches would
    // only reach the earlier one.
    const bool isHandled = OnStoryAction(event) || OnPuzzleAction(event) || OnCinemaAction(event) ||
                           OnWorldAction(event) || OnPresentationAction(event);
    // True means that the type was recognised, not that something happened: an action whose value
    // names no known enum entry can be ignored and still count as handled.
    if (!isHandled) {
        Log::Info("[Main] 尚未處理{}({})", EnumName(event.Type), event.Value);
    }
}

bool Main::OnStoryAction(const ActionEvent& event) {
    using enum ActionType;
    const std::string& value = event.Value;
    switch (event.Type) {
        case Hint_CurrentFlow:
            // An empty value shows the hint now, while "5" starts a one-shot timer of 5 seconds.
            // When it fires, OnHint raises the same type without passing a value, and the action
            // comes back here to show the hint.
            value.empty() ? m_flowManager.HintCurrentFlow() : StartHintTimer(value, false, Hint_CurrentFlow);
            break;
        case Hint_NextFlow:
            value.empty() ? m_flowManager.HintNextFlow() : StartHintTimer(value, false, Hint_NextFlow);
            break;
        case Hint_Current_TimerStart:
            // The same timer, but looping: the hint comes back after each interval until the timer
            // is stopped.
            StartHintTimer(value, true, Hint_CurrentFlow);
            break;
        case Hint_Current_TimerEnd:
            // All hint timers share m_timer, so this also stops a one-shot timer started by
            // Hint_CurrentFlow or Hint_NextFlow.
            m_timer.Stop();
            break;
        case Transfer_Start:
            m_flowManager.Enter(event);
            PlayTransfer(value);
            break;
        case Transfer_End:
            m_flowManager.Exit(event);
            m_flowManager.PreloadNextFlows();
            OnActionCompleted(event);
            break;
        case Transfer_EnterPanoramic_End:
            // Unlike Transfer_End, this does not ask for the next flows to be preloaded.
            m_flowManager.Exit(event);
            OnActionCompleted(event);
            break;
        case Quote_Start:
            m_flowManager.Enter(event);
            // The quote starts when the fade-in is complete, and its own callback raises
            // Quote_End, which leaves the step below. The value is captured by copy because the
            // event may be gone by then.
            FadeInStep(event, {&Hud(), &IngameUI::FadeQuote}).OnComplete(InGame([this, value] {
                Hud().PlayQuote(value, [value] { RaiseAction(Quote_End, value); });
                // A memory that follows is entered without a mask, so it is built while the quote shows.
                PanoramicManager::I()->Prepare(RoomAfterStep());
            }));
            break;
        case ChapterTitle_Start:
            m_flowManager.Enter(event);
            if (const std::optional<Chapter> chapter = ParseEnum<Chapter>(value)) {
                FadeInStep(event, {&Hud(), &IngameUI::FadeChapterTitle}).OnComplete(InGame([chapter, value] {
                    Hud().PlayChapterTitle(*chapter, [value] { RaiseAction(ChapterTitle_End, value); });
                }));
            }
            break;
        case Quote_End:
        case ChapterTitle_End:
            m_flowManager.Exit(event);
            // The fade is taken from the current step, so it is set up before completion is
            // reported to the flow manager. Completion does not wait for the fade to finish.
            FadeOutStep(event, {&Hud(), event.Type == Quote_End ? &IngameUI::FadeQuote : &IngameUI::FadeChapterTitle});
            OnActionCompleted(event);
            break;
        case DayToNight:
        case NightToDay:
            // The value is the length of the fade in seconds. DayToNight brings the black mask up
            // and NightToDay takes it away.
            FadeDayAndNight(event.Type == DayToNight, std::stof(value));
            break;
        case Preload_NextStep:
            m_flowManager.PreloadNextFlows();
            break;
        default:
            return false;
    }
    return true;
}

bool Main::OnPuzzleAction(const ActionEvent& event) {
    using enum ActionType;
    const std::string& key = event.Value;
    switch (event.Type) {
        case Puzzle_Start:
            PuzzleStart(event);
            break;
        case Puzzle_End:
            PuzzleEnd(event);
            break;
        case Puzzle_Pending:
            // The puzzle is put aside, not finished: there is no Exit and no completion here, so
            // the step stays current while the player gets the camera back.
            InputManager::I()->RemoveLock(LockType::CameraRotate);
            ResumeHintTimer();
            CameraController::I()->ResetFOV();
            // The puzzle may have put the notebook away; the step goes on, so the room shows it as the step did.
            PuzzleManager::I()->Hidden(key, ControllerSetting::Get().PuzzleFadeOutTime, 0,
                                       InGame([this] { DisplayNotebook(CurrentMode(), m_flowManager.CurrentStep()); }));
            break;
        case Puzzle_Pass:
            // Marks the puzzle as passed and updates the NPCs, but leaves the story step alone.
            // Puzzle_PassAndFlow is the variant that also exits the step and reports completion.
            PuzzleManager::I()->PassPuzzle(key);
            UpdateNPCState_ActionCompleted(event);
            break;
        case Puzzle_PassAndFlow:
            m_flowManager.Exit(event);
            PuzzleManager::I()->PassPuzzle(key, m_flowManager.CurrentStep());
            OnActionCompleted(event);
            break;
        case Puzzle_Skip:
            m_flowManager.Exit(event);
            PuzzleManager::I()->SkipPuzzle(key);
            // The NPC state is updated directly, because a skip does not go through
            // OnActionCompleted.
            UpdateNPCState_ActionCompleted(event);
            break;
        default:
            return false;
    }
    return true;
}

bool Main::OnCinemaAction(const ActionEvent& event) {
    using enum ActionType;
    switch (event.Type) {
        case Cinema_Start:
            OnCinemaStart(event);
            break;
        case Cinema_End:
            OnCinemaEnd(event);
            break;
        case Cinema_Pigment:
            // The colour is checked before it is dereferenced, so a name that does not parse is
            // ignored, as is a colour the pigment save does not have.
            if (const auto color = ParseEnum<PigmentColor>(event.Value); color && PigmentCacher::HasPigment(*color)) {
                DeviceCacher::SavePigmentData(CurrentMode(), *color, true);
            }
            break;
        case Cinema_Preload:
            CinemaManager::I()->Preload(event.Value);
            break;
        default:
            return false;
    }
    return true;
}

bool Main::OnWorldAction(const ActionEvent& event) {
    using enum ActionType;
    const std::string& value = event.Value;
    switch (event.Type) {
        case NPC_RequestClick:
            // The step is entered when the click is asked for and stays open until
            // NPC_ResponseClick exits it.
            m_flowManager.Enter(event);
            NPCManager::I().RequestClick(value);
            break;
        case NPC_ResponseClick:
            m_flowManager.Exit(event);
            NPCManager::I().ResponseClick(value);
            OnActionCompleted(event);
            // The flow event is triggered last, after the step has been exited and its completion
            // reported.
            m_flowManager.TriggerFlowEvent(value);
            break;
        case LookAtNPC:
        case LookAtNPCImmediately:
            NPCManager::I().LookAtNPC(value, event.Type == LookAtNPC);
            break;
        case Panoramic_Enter:
        case Panoramic_Enter_NoZoom:
        case Panoramic_Enter_GameFlow:
            // Panoramic_Enter zooms and is not automatic, Panoramic_Enter_GameFlow is automatic
            // and does not zoom, and Panoramic_Enter_NoZoom is neither.
            EnterPanoramic(event, event.Type == Panoramic_Enter, event.Type == Panoramic_Enter_GameFlow);
            break;
        case Panoramic_Change:
            if (const std::optional<PanoramicState> state = ParseEnum<PanoramicState>(value)) {
                PanoramicManager::I()->Change(*state);
            }
            break;
        case Panoramic_End:
            OnActionCompleted(event);
            break;
        case Panoramic_Enter_Background:
            EnterPanoramic_Background(value, 0);
            break;
        case Panoramic_Enter_Background_Delay:
            Log::Warning("The action : {} is deprecated", EnumName(event.Type));
            // The old action still works, with a fixed wait of 3 seconds in place of a configured
            // one.
            DelayCall(DEPRECATED_BACKGROUND_DELAY, InGame([value] { EnterPanoramic_Background(value, 0); }));
            break;
        case Panoramic_Enter_Background_DelayParam:
            // Here the value is the key of a settings entry, not of a room. The entry names the
            // room and two delays: one before the load is begun, the other handed on to the switch
            // itself.
            if (const auto* load = SettingManager::I().PanoramicSetting().GetBackgroundLoadParameter(value)) {
                // Only the pointer is captured, so the entry has to stay in place in the settings
                // until the delay is over.
                DelayCall(load->StartToLoad_Delay,
                          InGame([load] { EnterPanoramic_Background(load->Scene, load->SwitchScene_Delay); }));
            } else {
                Log::Error("There is no background load {}", value);
            }
            break;
        default:
            return false;
    }
    return true;
}

bool Main::OnPresentationAction(const ActionEvent& event) {
    using enum ActionType;
    switch (event.Type) {
        case OS_Lower:
            Hud().ShowOS(event.Value, OSLayer::Lower);
            break;
        case OS_Upper:
            Hud().ShowOS(event.Value, OSLayer::Upper);
            break;
        case OS_End:
            Hud().FadeOutOS();
            break;
        case Input_Lock:
            if (const std::optional<LockType> lock = ParseEnum<LockType>(event.Value)) {
                // This lock belongs to no LockHold, so no sequence gives it back when it ends.
                InputManager::I()->Lock(*lock);
            }
            break;
        case PlayBGM:
            // The type is still claimed, so that the log shows this warning and not the message
            // for unhandled actions.
            Log::Warning("Play BGM in Action Event is no longer available");
            break;
        case StopBGM:
            Log::Warning("Stop BGM in Action Event is no longer available");
            break;
        case PlaySFX:
            PraxAudioManager::I()->PlaySoundOneShotMono(event.Value);
            break;
        case ShowLetterBox:
            UIManager::I()->LetterBox().Show();
            break;
        case HideLetterBox:
            UIManager::I()->LetterBox().Hide();
            break;
        case SetAchievement:
            AchievementManager::Set(event.Value);
            break;
        default:
            return false;
    }
    return true;
}

void Main::OnActionCompleted(const ActionEvent& event) {
    // The NPC update is passed along as a callback, which leaves it to the flow manager when to
    // run it.
    m_flowManager.OnCompleted(event, UpdateNPCState_ActionCompleted);
}

// Only the four actions that finish a puzzle change NPC states. Other types do nothing, so this
// can be called with the event of a finished step of another kind.
void Main::UpdateNPCState_ActionCompleted(const ActionEvent& event) {
    using enum ActionType;
    if (event.Type == Puzzle_End || event.Type == Puzzle_Pass || event.Type == Puzzle_PassAndFlow ||
        event.Type == Puzzle_Skip) {
        NPCManager::I().UpdateState_PuzzleCompleted(event.Value);
    }
}

void Main::StartHintTimer(const std::string& seconds, bool isLoop, ActionType hint) {
    m_timer.OnStart(std::stof(seconds), isLoop, [hint] { OnHint(hint); });
}

void Main::ResumeHintTimer() {
    m_timer.Reset();
    m_timer.Pause(true);
}

void Main::OnHint(ActionType type) {
    // A hint that falls due while an item page is running is dropped, not postponed. A looping
    // timer tries again at its next interval; a one-shot hint is lost.
    if (!Hud().IsRunningItemPage()) {
        RaiseAction(type);
    }
}

void Main::PlayTransfer(const std::string& key) {
    if (key.empty()) {
        return;  // Something else ends such a flow.
    }
    const Action end = InGame([key] { OnTransferEnd(key); });
    const FlowTransferInfo* info = m_flowTransfer.GetInfo(key);
    if (!info) {
        Log::Error("There is no transfer {}", key);
        // An unknown key still ends the transfer, so that a missing entry does not leave the story
        // waiting for it.
        DelayInvoke(end, 0);
        return;
    }
    const Sequence sequence = CreateGameSequence();
    // A hold of its own: a puzzle or a cinema that the transfer starts keeps its lock when the transfer ends.
    const auto hold = info->IsLockInput ? std::make_shared<LockHold>() : nullptr;
    if (hold) {
        // The lock is taken when the sequence starts to play, not while it is being built. Both
        // callbacks share the one hold through the shared pointer.
        sequence.AppendCallback([hold] { hold->Take(TRANSFER_LOCK); });
    }
    for (const FlowTransferStep& step : info->Steps) {
        AppendStep(sequence, step);
    }
    if (hold) {
        // Released as the last item of the sequence, so input is free again before the completion
        // callback ends the transfer.
        sequence.AppendCallback([hold] { hold->Release(); });
    }
    // Without this flag the sequence plays out without ending the transfer, and another action has
    // to do it.
    if (info->IsTransferEnd) {
        sequence.OnComplete(end);
    }
}

void Main::FadeDayAndNight(bool isToNight, float seconds) {
    // The flow is locked before the fade begins, and the next step is only asked for in the mask's
    // callback.
    m_flowManager.IsLock = true;
    Hud().Mask().OnEaseBlack(isToNight, seconds, 0, Ease::InCubic, InGame([this] {
                                 NextFlow();
                                 m_flowManager.MarkTransitionTail();
                             }));
}

// Uses the enter transition of the current step, or the default when there is none. The step is
// read now, so call this while it is still current; callers hang their callbacks on the returned
// handler.
TransitionHandler& Main::FadeInStep(const ActionEvent& event, FadeAction fade) const {
    const GameFlowInfo* step = m_flowManager.CurrentStep();
    return ViewManager::I()->Transition().SetFadeIn(
        event, std::move(fade), step ? step->TransitionEnter : GameFlowManager::DefaultTransition());
}

TransitionHandler& Main::FadeOutStep(const ActionEvent& event, FadeAction fade) const {
    const GameFlowInfo* step = m_flowManager.CurrentStep();
    return ViewManager::I()->Transition().SetFadeOut(
        event, std::move(fade), step ? step->TransitionExit : GameFlowManager::DefaultTransition());
}

// Returns an empty string when there is no current step or the step is not marked as a transition.
// The room changes take that as a sign to use their own mask.
std::string Main::StepTransitionKey() const {
    const GameFlowInfo* step = m_flowManager.CurrentStep();
    return step && step->IsTransition ? step->TransitionEnter : "";
}

}  // namespace Marlo
