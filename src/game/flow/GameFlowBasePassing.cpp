// The life of one flow: preloaded, hinted at, entered, left and passed.

#include <algorithm>

#include "game/cinema/CinemaManager.h"
#include "game/flow/GameFlowBase.h"
#include "game/world/PanoramicManager.h"
#include "puzzles/framework/PuzzleManager.h"
#include "recognition/TrainedModelLoader.h"
#include "services/audio/PraxAudioManager.h"
#include "services/language/LanguageManager.h"
#include "services/save/PigmentCacher.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"

namespace Marlo::GameFlow {

namespace {

// Start and end actions alike lead to the flow's type, so Enter, Exit and OnCompleted can find the
// flow by type and value. Any other action gives nullopt, which FindNamedBy turns into id 0, and
// the three methods then change nothing.
std::optional<GameFlowType> FlowTypeOf(ActionType type) {
    using enum ActionType;
    switch (type) {
        case Cinema_Start:
        case Cinema_End:
            return GameFlowType::Cinema;
        case Panoramic_Enter:
        case Panoramic_End:
            return GameFlowType::Panoramic;
        case Quote_Start:
        case Quote_End:
            return GameFlowType::Quote;
        case ChapterTitle_Start:
        case ChapterTitle_End:
            return GameFlowType::ChapterTitle;
        case NPC_ResponseClick:
            return GameFlowType::NPC_Click;
        case Puzzle_Start:
        case Puzzle_End:
        case Puzzle_PassAndFlow:
            return GameFlowType::Puzzle;
        case Transfer_End:
            return GameFlowType::Transfer;
        case Transfer_EnterPanoramic_End:
            return GameFlowType::Transfer_EnterPanoramic;
        default:
            return std::nullopt;
    }
}

/// Empty for a type without hints.
std::string_view HintKindOf(GameFlowType type) {
    switch (type) {
        case GameFlowType::Cinema:
            return "Cinema";
        case GameFlowType::NPC_Click:
            return "NPC";
        case GameFlowType::Puzzle:
            return "Puzzle";
        default:
            return {};
    }
}

bool PlaysMusic(AudioAction action) {
    return action == AudioAction::PlayBGM || action == AudioAction::CrossBGM || action == AudioAction::VertMixBGM;
}

void PreloadCinema(const std::string& key) {
    CinemaManager::I()->Preload(key);
    CinemaManager::I()->PreloadCinemaSounds(key);
}

// Needs the in-game UI and its notebook to exist. Preload can run before that and tests both
// itself.
NotebookManager& Notebook() { return *UIManager::I()->Ingame->Notebook(); }

}  // namespace

void GameFlowBase::MarkTransitionTail() const {
    const GameFlowInfo* step = CurrentStep();
    // No current step counts as one without a transition of its own. Once the story is over, the
    // tail is left alone.
    if ((!step || !step->IsTransition) && !IsGameOver()) {
        ViewManager::I()->Transition().SetTransitionTail();
    }
}

GameFlowId GameFlowBase::FindNamedBy(const ActionEvent& event) const {
    const std::optional<GameFlowType> type = FlowTypeOf(event.Type);
    return type ? FindCurrent(*type, event.Value) : GameFlowId();
}

void GameFlowBase::Enter(const ActionEvent& event) {
    const GameFlowInfo* info = Find(FindNamedBy(event));
    if (!info) {
        return;
    }
    m_currentStep = info->GameFlowId;
    UpdateNextStep();
    // StartFlow raises the start action while IsTrigger is still false, so the items move on that
    // first entry; once StartCurrentFlows has set the flag, entering again does not take or give
    // them twice. The notebook is reached for only when there is something to move.
    if (!info->IsTrigger && !(info->Enter_Using.empty() && info->Enter_Getting.empty())) {
        Notebook().RemoveItem(info->Enter_Using);
        Notebook().AddItem(info->Enter_Getting);
    }
}

void GameFlowBase::Exit(const ActionEvent& event) {
    if (const GameFlowId id = FindNamedBy(event); id.Id != 0) {
        // Relock runs first: a flow that lists this one in both RelockIds and UnlockIds is taken
        // out and can then be put back; the other way round it would end up out of play.
        Relock(id);
        Unlock(id);
    }
}

void GameFlowBase::Relock(GameFlowId left) {
    // Walks a copy, because the loop erases from the list itself.
    for (const GameFlowId id : Ids(m_currentFlows)) {
        if (std::ranges::count(At(id).RelockIds, left.Id) > 0) {
            Log::Info("移除 {}", id.Id);
            std::erase(m_currentFlows, id);
            RaiseAction(ActionType::Puzzle_Skip, At(id).Value);
        }
    }
}

void GameFlowBase::Unlock(GameFlowId left) {
    // The flow being left counts as passed even if Complete has not recorded it yet. A flow with
    // UnlockIds 20301 and 20302 opens on leaving 20302 if 20301 is in PassGroups.
    const auto isOpen = [&](int id) { return id == left.Id || IsPassed(id); };
    Ids unlocked;
    for (const auto& [id, info] : m_infos) {
        if (std::ranges::count(info->UnlockIds, left.Id) > 0 && std::ranges::all_of(info->UnlockIds, isOpen)) {
            unlocked.push_back(info->GameFlowId);
            m_currentFlows.push_back(info->GameFlowId);
            std::ranges::sort(m_currentFlows);
            UpdateNextStep();
        }
    }
    PreloadResources(false, unlocked);
}

void GameFlowBase::OnCompleted(const ActionEvent& event, Callback<void(const ActionEvent&)> fnUpdateNPC) {
    const GameFlowId id = FindNamedBy(event);
    // Captures copies, since the continuation may run after this call has returned, when a scene
    // move or items bound for the notebook hold it up. NextFlow comes before MarkTransitionTail,
    // which must judge the new current step. For id 0 Pass returns without running it, so
    // fnUpdateNPC is not called either.
    const auto goOn = [this, id, event, fnUpdateNPC] {
        fnUpdateNPC(event);
        NextFlow(id.Id);
        MarkTransitionTail();
        At(id).TriggerAudioEvent(AudioEvent::TYPE_END);
    };
    Pass(id, {this, goOn});
}

void GameFlowBase::Pass(GameFlowId id, Action continuation) {
    const GameFlowInfo* info = Find(id);
    if (!info) {
        return;
    }
    const auto typeOf = [](const GameFlowResult& result) { return result.Action.Type; };
    const auto move = std::ranges::find(info->Results, ActionType::Panoramic_Enter, typeOf);
    if (move == info->Results.end()) {
        GiveResults(id, nullptr, continuation);
        return;
    }
    // The move into the scene goes first and the other results wait for it. The captured pointer
    // marks the move's own result, so that GiveResults does not raise it a second time.
    const auto onMoved = [this, id, done = &*move, continuation] { GiveResults(id, done, continuation); };
    PanoramicManager::I()->SwitchPanoramic(false, move->Action.Value, {this, onMoved});
}

void GameFlowBase::GiveResults(GameFlowId id, const GameFlowResult* done, const Action& continuation) {
    const GameFlowInfo& info = At(id);
    for (const GameFlowResult& result : info.Results) {
        if (&result != done) {
            DomainEvents::Raise(result.Action);
        }
    }
    if (info.End_Getting.empty()) {
        Complete(id, continuation);
        return;
    }
    // Complete waits for the notebook's callback, so the flow is not recorded as passed until
    // then.
    Notebook().AddItem(info.End_Getting, {this, [this, id, continuation] { Complete(id, continuation); }});
    for (const std::string& item : info.End_Getting) {
        info.TriggerAudioEvent(AudioEvent::PREFIX_GET_ITEM + item);
    }
}

void GameFlowBase::Complete(GameFlowId id, const Action& continuation) {
    std::erase(m_currentFlows, id);
    // A flow can end after its step did, as one whose items are still on their way to the notebook. The save holds
    // the flows passed in its own step; those of earlier steps count as passed by their place in the story.
    if (id.Chapter() == m_data->Chapter && id.Step() == m_data->Step) {
        m_data->PassGroups.push_back(id.Id);
    }
    SaveDataEvent.Invoke(*m_data, At(id).IsRecord);
    // Only flows in play are asked, so a flow that this one unlocks holds the step only if Exit
    // has brought it in before. With 20302 necessary and 20303 an optional puzzle, passing 20303
    // leaves the step standing; passing 20302 first drops 20303 with a skip, and the emptied list
    // makes NextFlow step on.
    if (std::ranges::none_of(m_currentFlows, [this](GameFlowId left) { return At(left).IsNecessary; })) {
        for (const GameFlowId left : Ids(m_currentFlows)) {
            if (At(left).Type == GameFlowType::Puzzle) {
                RaiseAction(ActionType::Puzzle_Skip, At(left).Value);
            }
        }
        m_currentFlows.clear();
    }
    continuation();
}

void GameFlowBase::HintFlow(const Ids& ids) const {
    for (const GameFlowId id : ids) {
        if (const std::string_view kind = HintKindOf(At(id).Type); !kind.empty()) {
            RaiseAction(ActionType::OS_Lower, LanguageManager::GetHintKey(kind, At(id).Value));
            return;
        }
    }
}

void GameFlowBase::PreloadResources(bool isCheckAuto, Ids ids) {
    for (const GameFlowId id : ids) {
        GameFlowInfo& info = At(id);
        // IsPreload keeps a flow from loading twice; LoadChapter clears it.
        if (!info.IsPreload && !(isCheckAuto && info.IsAuto)) {
            Preload(info);
            info.IsPreload = true;
        }
    }
}

void GameFlowBase::Preload(const GameFlowInfo& info) const {
    if (info.Type == GameFlowType::Cinema) {
        PreloadCinema(info.Value);
    } else if (info.Type == GameFlowType::Puzzle) {
        PuzzleManager::I()->Load(info.Value, info.IsAuto);
        if (PuzzleManager::GetPuzzleExtraType(info.Value) == PuzzleExtraType::Preload_ZodiSign) {
            ImageRecognition::TrainedModelLoader::ReadAhead();  // The puzzle's start waits for the model.
        }
        // A puzzle can have a pigment cinema, which is loaded along with it; Unknown means there
        // is none to load.
        const PigmentColor pigment = PuzzleManager::I()->GetPigmentCinema(FlowMode, info.Value);
        if (pigment != PigmentColor::Unknown) {
            PreloadCinema(PigmentCacher::GetCinema(pigment));
        }
    }
    if (info.Type == GameFlowType::NPC_Click) {
        // The story's first steps load before the notebook is made.
        if (const IngameUI* ingame = UIManager::I()->Ingame; ingame && ingame->Notebook()) {
            ingame->Notebook()->SendItemsAhead(info.End_Getting);
        }
    }
    // Only music is loaded ahead; other audio actions are passed over.
    for (const AudioEvent& audio : info.Audios) {
        if (PlaysMusic(audio.Action)) {
            PraxAudioManager::I()->PreloadAudio(audio.Key);
        }
    }
}

}  // namespace Marlo::GameFlow
