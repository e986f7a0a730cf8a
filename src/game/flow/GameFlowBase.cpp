// Which flows are in play, and how the story steps on. GameFlowBasePassing.cpp has the life of one flow.

#include "game/flow/GameFlowBase.h"

#include <algorithm>

#include "framework/util/EnumHelper.h"
#include "game/world/PanoramicManager.h"
#include "puzzles/framework/PuzzleManager.h"

namespace Marlo::GameFlow {

namespace {

// Gives the action that asks the game to show a flow of this type. GameFlow has none, as
// StartCurrentFlows passes it on the spot; Unknown then tells StartFlow to raise nothing.
ActionType StartActionOf(GameFlowType type) {
    switch (type) {
        case GameFlowType::Cinema:
            return ActionType::Cinema_Start;
        case GameFlowType::Panoramic:
            return ActionType::Panoramic_Enter_GameFlow;
        case GameFlowType::Quote:
            return ActionType::Quote_Start;
        case GameFlowType::ChapterTitle:
            return ActionType::ChapterTitle_Start;
        case GameFlowType::NPC_Click:
            return ActionType::NPC_RequestClick;
        case GameFlowType::Puzzle:
            return ActionType::Puzzle_Start;
        case GameFlowType::Transfer:
            return ActionType::Transfer_Start;
        case GameFlowType::Transfer_EnterPanoramic:
            return ActionType::Transfer_EnterPanoramic_Start;
        default:
            return ActionType::Unknown;
    }
}

}  // namespace

GameFlowBase::GameFlowBase(Marlo::FlowMode mode, GameFlowSetting& setting, Callback<bool()> isLocked)
    : FlowMode(mode), m_setting(setting), m_isLocked(std::move(isLocked)) {}

// Only works out the position; NextFlow has to be called before a flow starts. The record is bound
// first because GetState looks up passed flows in it, and the chapter is loaded before GetFlows,
// which searches only loaded flows. When every flow of the saved step is passed, the current list
// is empty and the next NextFlow steps on.
void GameFlowBase::Init(std::shared_ptr<FlowData> data) {
    m_data = std::move(data);
    LoadChapter(m_data->Chapter);
    m_currentFlows = GetFlows(m_data->Chapter, m_data->Step);
    m_nextFlows = GetNextFlows();
    UpdateSteps();
    m_chapterTimeAnalytics.Init(m_data->Chapter);
}

void GameFlowBase::NextFlow(int targetId) {
    if (m_isLocked()) {
        return;
    }
    const Chapter chapter = m_data->Chapter;
    if (IsGameOver()) {
        m_chapterTimeAnalytics.OnChapterEnd(chapter);
        GameOverEvent.Invoke();
        return;
    }
    if (m_currentFlows.empty()) {
        // front() is valid here: the story is not over, so with no current flow the next list has
        // at least one.
        ChangeStep(m_nextFlows.front(), targetId);
    }
    if (m_data->Chapter == chapter) {
        StartCurrentFlows();
    } else {
        m_chapterTimeAnalytics.OnChapterEnd(chapter);
        ChangeChapterEvent.Invoke(chapter, m_data->Chapter, {this, &GameFlowBase::StartCurrentFlows});
    }
}

const GameFlowInfo* GameFlowBase::GetInfo(GameFlowId id) {
    // Loading again would reset the flows of a chapter that is being played.
    if (!m_loadedChapters.contains(id.Chapter())) {
        LoadChapter(id.Chapter());
    }
    return Find(id);
}

GameFlowId GameFlowBase::FindCurrent(GameFlowType type, const std::string& value) const {
    const auto found = std::ranges::find_if(
        m_currentFlows, [&](GameFlowId id) { return At(id).Type == type && At(id).Value == value; });
    return found == m_currentFlows.end() ? GameFlowId() : *found;
}

std::vector<const GameFlowInfo*> GameFlowBase::GetPassInfo(const FlowData& data, bool isAllChapter) const {
    // Group 0 sorts before every flow of the step with a higher group. At chapter 2, step 3 the
    // bound is 20300, so 20204 counts as passed by its place, while 20301 counts only if
    // PassGroups names it.
    const GameFlowId step(data.Chapter, data.Step, 0);
    std::vector<const GameFlowInfo*> passed;
    for (const GameFlowInfo& info : m_setting.Infos) {
        if (info.GameFlowId < step && (isAllChapter || info.Chapter() == data.Chapter)) {
            passed.push_back(&info);
        }
    }
    for (const int id : data.PassGroups) {
        if (const GameFlowInfo* info = Find(GameFlowId(id))) {  // The table may have changed since the save.
            passed.push_back(info);
        }
    }
    return passed;
}

void GameFlowBase::LoadChapter(Chapter chapter) {
    m_loadedChapters.insert(chapter);
    for (GameFlowInfo* info : m_setting.GetGameFlowInfo(chapter)) {
        // An id that is already stored keeps its first entry, and the two flags are cleared either
        // way, so loading a chapter again makes its flows startable and preloadable afresh.
        GameFlowInfo& stored = *m_infos.emplace(info->GameFlowId.Id, info).first->second;
        stored.IsTrigger = false;
        stored.IsPreload = false;
    }
}

GameFlowInfo* GameFlowBase::Find(GameFlowId id) const {
    const auto found = m_infos.find(id.Id);
    return found == m_infos.end() ? nullptr : found->second;
}

bool GameFlowBase::IsPassed(int id) const { return std::ranges::count(m_data->PassGroups, id) > 0; }

GameFlowState GameFlowBase::GetState(const GameFlowInfo& info) const {
    if (IsPassed(info.GameFlowId.Id)) {
        return GameFlowState::Completed;
    }
    const bool isUnlocked = std::ranges::all_of(info.UnlockIds, [this](int id) { return IsPassed(id); });
    return isUnlocked ? GameFlowState::Running : GameFlowState::Lock;
}

GameFlowBase::Ids GameFlowBase::GetFlows(Chapter chapter, int step) const {
    Ids ids;
    // The map is ordered by id, which gives the ascending order that the header promises.
    for (const auto& [id, info] : m_infos) {
        if (info->Chapter() == chapter && info->Step() == step && GetState(*info) == GameFlowState::Running) {
            ids.push_back(info->GameFlowId);
        }
    }
    return ids;
}

GameFlowBase::Ids GameFlowBase::GetNextFlows() {
    // Steps must follow without a gap: from chapter 2, step 3, if no flow 204xx is open, the
    // search goes on at the default step of the next chapter. If that has none either, the list
    // stays empty, and the story is over once the current flows are gone.
    if (Ids ids = GetFlows(m_data->Chapter, m_data->Step + 1); !ids.empty()) {
        return ids;
    }
    const Chapter next = EnumHelper::Next(m_data->Chapter);
    LoadChapter(next);
    return GetFlows(next, FlowData::DEFAULT_STEP);
}

std::optional<GameFlowId> GameFlowBase::GetTarget(const Ids& ids, std::optional<GameFlowId> ignored) const {
    std::optional<GameFlowId> first;
    for (const GameFlowId id : ids) {
        if (id == ignored) {
            continue;
        }
        // An automatic flow wins over an earlier one that waits for the player. With 20301 waiting
        // and 20302 automatic the answer is 20302; with 20302 ignored it is 20301.
        if (At(id).IsAuto) {
            return id;
        }
        first = first.value_or(id);
    }
    return first;
}

void GameFlowBase::UpdateSteps() {
    m_currentStep = GetTarget(m_currentFlows);
    UpdateNextStep();
}

void GameFlowBase::UpdateNextStep() {
    // With several flows in play the next one expected is another of the same step, so the current
    // one is left out of the search; with one or none it comes from the next step.
    m_nextStep = m_currentFlows.size() <= 1 ? GetTarget(m_nextFlows) : GetTarget(m_currentFlows, m_currentStep);
}

void GameFlowBase::ChangeStep(GameFlowId next, int targetId) {
    m_data->Chapter = next.Chapter();
    m_data->Step = next.Step();
    // Cleared before the save event, so that the record does not pair the new step with passes of
    // the old one.
    m_data->PassGroups.clear();
    SaveDataEvent.Invoke(*m_data, targetId != 0 && At(GameFlowId(targetId)).IsRecord);
    // The old next list must be taken over before GetNextFlows, which reads the new chapter and
    // step from the record, replaces it.
    m_currentFlows = m_nextFlows;
    m_nextFlows = GetNextFlows();
}

void GameFlowBase::StartCurrentFlows() {
    std::vector<GameFlowInfo*> autoFlows;
    std::vector<GameFlowInfo*> solvedAhead;
    bool hasPuzzle = false;
    // Passing a flow on the way can replace the list, so it is read afresh at each position.
    for (std::size_t i = 0; i < m_currentFlows.size(); ++i) {
        GameFlowInfo& info = At(m_currentFlows[i]);
        if (info.IsTrigger) {
            continue;
        }
        if (info.Type == GameFlowType::GameFlow) {
            // Set before passing, because Pass can run NextFlow at once and come back into this
            // method, which would pass the flow a second time.
            info.IsTrigger = true;
            Pass(info.GameFlowId, {this, [this, id = info.GameFlowId.Id] { NextFlow(id); }});
            MarkTransitionTail();
            info.TriggerAudioEvent(AudioEvent::TYPE_END);
        } else if (info.IsAuto) {
            // A notebook puzzle can be solved as soon as its last piece is in, before its step has come. Asked before
            // the flow makes the puzzle due.
            const bool isSolved = info.Type == GameFlowType::Puzzle && PuzzleManager::I()->IsPassPuzzle(info.Value);
            (isSolved ? solvedAhead : autoFlows).push_back(&info);
        }
        hasPuzzle |= info.Type == GameFlowType::Puzzle;
        if (info.IsAnalytic && (info.Type == GameFlowType::Puzzle || info.Type == GameFlowType::NPC_Click)) {
            m_enterFlowTimeAnalytic.Register(info.Value);
        }
        UpdateCurrentEvent.Invoke(info.GameFlowId);
    }
    UpdateSteps();

    const auto isTransfer = [this](GameFlowId id) { return At(id).Type == GameFlowType::Transfer; };
    // A puzzle met above or a transfer in play puts off loading the next step's resources.
    if (!hasPuzzle && std::ranges::none_of(m_currentFlows, isTransfer)) {
        PreloadResources(false, m_nextFlows);
    }
    for (GameFlowInfo* info : autoFlows) {
        if (!info->IsTrigger) {  // A flow that was passed on the way may have started it.
            StartFlow(*info);
            info->IsTrigger = true;  // Only now, so that `Enter` still moves its items.
        }
    }
    // StartFlow raises the notebook event for a flow that it starts; when nothing starts by
    // itself, the flow that the player is at is shown instead.
    if (autoFlows.empty() && solvedAhead.empty()) {
        DisplayNotebookEvent.Invoke(CurrentStep());
    }
    if (!m_currentFlows.empty()) {
        m_chapterTimeAnalytics.OnFlowChanged(m_currentFlows.front());
    }
    // Last, as passing one steps the story on.
    for (GameFlowInfo* info : solvedAhead) {
        // Flagged first, so that a start caused by the raised action does not take this flow up
        // again.
        info->IsTrigger = true;
        RaiseAction(ActionType::Puzzle_PassAndFlow, info->Value);
    }
}

void GameFlowBase::StartFlow(const GameFlowInfo& info) {
    if (const ActionType start = StartActionOf(info.Type); start != ActionType::Unknown) {
        RaiseAction(start, info.Value);
        DisplayNotebookEvent.Invoke(&info);
        info.TriggerAudioEvent(AudioEvent::TYPE_START);
    }
    // The light that the step leaves its room under is made ready while the step plays.
    for (const GameFlowResult& result : info.Results) {
        if (result.Action.Type != ActionType::Panoramic_Change) {
            continue;
        }
        if (const std::optional<PanoramicState> state = ParseEnum<PanoramicState>(result.Action.Value)) {
            PanoramicManager::I()->PrepareChange(*state);
        }
    }
}

}  // namespace Marlo::GameFlow
