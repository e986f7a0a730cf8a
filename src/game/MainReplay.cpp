// A save is only a position in the story. Continue rebuilds the world from what the flows before it did.

#include <algorithm>

#include "game/Main.h"
#include "game/npc/NPCManager.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/audio/PraxAudioManager.h"
#include "services/save/DeviceCacher.h"
#include "ui/UIManager.h"

namespace Marlo {

namespace {

constexpr float SETTLE_SECONDS = 1;

/// What the passed flows have left behind.
struct Traces {
    // From the current chapter only, in the order in which the flows are replayed.
    std::vector<AudioEvent> Audios;
    std::vector<std::string> Items;
    std::vector<ActionEvent> Pigments;
    // Of these only the last counts.
    std::optional<ActionEvent> LookAt;
    // Holds a show or a hide, whichever came last, so a box shown and hidden again is replayed as
    // one hide.
    std::optional<ActionEvent> LetterBox;
    std::optional<ActionEvent> RoomState;
};

/// False for a puzzle that the player went past.
bool ReplayPuzzle(const GameFlowInfo& flow) {
    // A puzzle counts as passed if its flow demands it or if the device remembers it. Otherwise
    // the caller skips the whole flow, with its results, sounds and items.
    if (!flow.IsOverPass && !DeviceCacher::IsPassUnnecessaryPuzzle(flow.Value)) {
        return false;
    }
    PuzzleManager::I()->PassPuzzle(flow.Value);
    NPCManager::I().UpdateState_PuzzleCompleted(flow.Value);
    return true;
}

// Sorts one result into three kinds: those that leave nothing behind are dropped, those of which
// the last wins are kept in traces, and the rest are raised at once.
void ReplayResult(const ActionEvent& action, Traces& traces) {
    using enum ActionType;
    switch (action.Type) {
        case Unknown:
        case OS_Lower:
        case Puzzle_Start:
        case Panoramic_Enter:
        case DayToNight:
        case NightToDay:
        case StartAnalytic:
        case CompleteAnalytic:
            break;
        case Panoramic_Change:
            traces.RoomState = action;
            break;
        case LookAtNPC:
        case LookAtNPCImmediately:
            // Both kinds of look are stored as the immediate one, so Continue doesn't replay a
            // gradual turn.
            traces.LookAt = ActionEvent(LookAtNPCImmediately, action.Value);
            break;
        case ShowLetterBox:
        case HideLetterBox:
            traces.LetterBox = action;
            break;
        default:
            DomainEvents::Raise(action);
    }
}

// Pigments and items are gathered from every replayed flow, other results and sounds only from the
// current chapter. Results that don't trigger at the start are left out.
void ReplayFlow(const GameFlowInfo& flow, bool isCurrentChapter, Traces& traces) {
    for (const GameFlowResult& result : flow.Results) {
        if (result.IsTriggerInStart && result.Action.Type == ActionType::Cinema_Pigment) {
            traces.Pigments.push_back(result.Action);
        } else if (result.IsTriggerInStart && isCurrentChapter) {
            ReplayResult(result.Action, traces);
        }
    }
    if (isCurrentChapter) {
        // Only the sounds just added are reordered: those that listen for the flow's end go last,
        // and order is otherwise kept. End A, start B, end C becomes B, A, C.
        const auto first = traces.Audios.insert(traces.Audios.end(), flow.Audios.begin(), flow.Audios.end());
        std::stable_partition(first, traces.Audios.end(),
                              [](const AudioEvent& audio) { return audio.ListeningEvent != AudioEvent::TYPE_END; });
    }
    std::ranges::copy(flow.End_Getting, std::back_inserter(traces.Items));
    std::ranges::copy(flow.Enter_Getting, std::back_inserter(traces.Items));
    // Uses come after gains, so an item got and used in the same flow is gone. Each use removes
    // one copy: two keys and one use leave one key. A use without a matching item changes nothing.
    for (const std::string& used : flow.Enter_Using) {
        if (const auto item = std::ranges::find(traces.Items, used); item != traces.Items.end()) {
            traces.Items.erase(item);
        }
    }
}

}  // namespace

// OnAction is registered before the replay, so that it hears the events raised here. The
// parameters are taken by value because the coroutine still needs fnComplete after its wait.
Routine Main::LoadGameData(SharedFlowData data, Action fnComplete) {
    DomainEvents::Register<ActionEvent>({this, &Main::OnAction});
    m_isDispatching = true;

    Traces traces;
    for (const GameFlowInfo* flow : m_flowManager.GetPassInfo(*data, true)) {
        if (flow->Type != GameFlowType::Puzzle || ReplayPuzzle(*flow)) {
            ReplayFlow(*flow, flow->Chapter() == data->Chapter, traces);
        }
    }
    // Raised after the walk, when it is known which one was last, and always in this order: look,
    // letterbox, room state.
    for (const std::optional<ActionEvent>& kept : {traces.LookAt, traces.LetterBox, traces.RoomState}) {
        if (kept) {
            DomainEvents::Raise(*kept);
        }
    }
    TriggerPassEvents(traces.Audios);
    UIManager::I()->Ingame->Notebook()->InitItems(traces.Items);
    // Handed straight to OnAction instead of being raised, so no other listener hears them.
    for (const ActionEvent& pigment : traces.Pigments) {  // These count only for pigments in the notebook.
        OnAction(pigment);
    }
    // Nothing here waits for the raised events to finish their work; the caller is simply told one
    // second later.
    co_await Seconds(SETTLE_SECONDS);
    fnComplete();
}

void Main::TriggerPassEvents(const std::vector<AudioEvent>& events) {
    for (const AudioEvent& event : FilterEvents(events)) {
        event.Trigger();
    }
}

// Boils a history of sounds down to what still plays at its end. Play music A, join rain, stop the
// music, join wind, leave rain: only the wind is returned. The filtered members are cleared first,
// so they describe the latest call.
std::vector<AudioEvent> Main::FilterEvents(const std::vector<AudioEvent>& events) {
    filteredBGMEvent.reset();
    filteredAmbience.clear();
    std::string mixer;
    for (const AudioEvent& event : events) {
        const auto isSameBed = [&](const AudioEvent& joined) {
            return joined.Ambient.GetKey() == event.Ambient.GetKey();
        };
        switch (event.Action) {
            case AudioAction::PlayBGM:
            case AudioAction::CrossBGM:
            case AudioAction::VertMixBGM:
                filteredBGMEvent = event;
                break;
            case AudioAction::StopBGM:
                filteredBGMEvent.reset();
                break;
            case AudioAction::JoinAmbience:
                // A bed joined twice is kept once, as its first event, so a single leave removes
                // it.
                if (std::ranges::none_of(filteredAmbience, isSameBed)) {
                    filteredAmbience.push_back(event);
                }
                break;
            case AudioAction::LeaveAmbience:
                std::erase_if(filteredAmbience, isSameBed);
                break;
            case AudioAction::ClearAmbience:
                filteredAmbience.clear();
                break;
            case AudioAction::ChangeAmbience:
                filteredAmbience = {event};
                break;
            case AudioAction::EnviromentMixer:
                mixer = event.Key;
                break;
            default:
                break;  // What sounded once is over.
        }
    }
    // The mixer isn't part of the returned list. The last one named is set here, before the caller
    // triggers any sound.
    if (!mixer.empty()) {
        PraxAudioManager::I()->SetSoundMixer(std::string_view(mixer));
    }
    std::vector<AudioEvent> lasting = filteredAmbience;
    // The music goes in front, so TriggerPassEvents starts it before the ambience.
    if (filteredBGMEvent) {
        lasting.insert(lasting.begin(), *filteredBGMEvent);
    }
    return lasting;
}

void Main::TriggerMusicAction(const std::string& triggerAction) {
    for (const GameFlowId id : m_flowManager.CurrentFlows()) {
        m_flowManager.GetInfo(CurrentMode(), id)->TriggerAudioEvent(triggerAction);
    }
}

}  // namespace Marlo
