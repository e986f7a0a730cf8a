#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/flow/FlowAnalytics.h"
#include "game/flow/GameFlowInfo.h"
#include "services/save/SaveRecords.h"

namespace Marlo::GameFlow {

/// Runs one story: keeps the flows of the current step in play, starts those that start by themselves, and steps on
/// when the necessary ones are passed. It starts a flow by raising an `ActionEvent`, and hears back from `Main`.
class GameFlowBase : public Object {
public:
    using Ids = std::vector<GameFlowId>;

    /// `isLocked` holds the story at its step for as long as it answers true.
    GameFlowBase(Marlo::FlowMode mode, GameFlowSetting& setting, Callback<bool()> isLocked = {});

    const Marlo::FlowMode FlowMode;
    /// (left, entered, continuation). The receiver must run the continuation.
    Event<Chapter, Chapter, Action> ChangeChapterEvent;
    Event<const GameFlowInfo*> DisplayNotebookEvent;
    /// For each flow in play that the engine has not started, whenever the current flows are started.
    Event<GameFlowId> UpdateCurrentEvent;
    Event<> GameOverEvent;
    /// (progress, whether to write it).
    Event<const FlowData&, bool> SaveDataEvent;

    /// Binds the progress record, which the engine changes from then on.
    void Init(std::shared_ptr<FlowData> data);
    /// Starts the current flows, or steps on when none is left. `targetId` is the flow whose end caused this; a step
    /// change without one is not written to the save file. While the story is locked, the call is dropped.
    void NextFlow(int targetId);
    /// Lets a waiting fade-out play, unless the current step brings its own fade-in.
    void MarkTransitionTail() const;

    // An event that names no current flow changes nothing.
    void Enter(const ActionEvent& event);
    void Exit(const ActionEvent& event);
    void OnCompleted(const ActionEvent& event, Callback<void(const ActionEvent&)> fnUpdateNPC);

    /// Shows the hint of the first cinema, NPC or puzzle among them.
    void HintFlow(const Ids& ids) const;
    /// With `isCheckAuto`, flows that start by themselves are left out.
    void PreloadResources(bool isCheckAuto, Ids ids);

    /// Both ascend by id.
    const Ids& CurrentFlows() const { return m_currentFlows; }
    const Ids& NextFlows() const { return m_nextFlows; }
    /// The flow that the player is at, and the one expected after it. Either may be none. With no flow current, the
    /// next step's first flow is expected: a game saved between two steps enters by it.
    const GameFlowInfo* CurrentStep() const { return m_currentStep ? Find(*m_currentStep) : nullptr; }
    const GameFlowInfo* NextStep() const { return m_nextStep ? Find(*m_nextStep) : nullptr; }
    bool IsGameOver() const { return m_currentFlows.empty() && m_nextFlows.empty(); }

    const GameFlowInfo* GetInfo(GameFlowId id);
    /// The current flow of that type and value, or id 0.
    GameFlowId FindCurrent(GameFlowType type, const std::string& value) const;
    GameFlowId GetTransferEnterPanoramic(const std::string& key) const {
        return FindCurrent(GameFlowType::Transfer_EnterPanoramic, key);
    }
    /// The flows before the saved step, then those passed in it.
    std::vector<const GameFlowInfo*> GetPassInfo(const FlowData& data, bool isAllChapter) const;

    ChapterSpentAnalytics& ChapterTimeAnalytics() { return m_chapterTimeAnalytics; }
    TriggerFlowTimeAnalytic& EnterFlowTimeAnalytic() { return m_enterFlowTimeAnalytic; }

private:
    void LoadChapter(Chapter chapter);
    GameFlowInfo* Find(GameFlowId id) const;
    GameFlowInfo& At(GameFlowId id) const { return *m_infos.at(id.Id); }
    GameFlowId FindNamedBy(const ActionEvent& event) const;
    bool IsPassed(int id) const;
    GameFlowState GetState(const GameFlowInfo& info) const;
    Ids GetFlows(Chapter chapter, int step) const;
    Ids GetNextFlows();
    std::optional<GameFlowId> GetTarget(const Ids& ids, std::optional<GameFlowId> ignored = {}) const;
    void UpdateSteps();
    void UpdateNextStep();

    void ChangeStep(GameFlowId next, int targetId);
    void StartCurrentFlows();
    void StartFlow(const GameFlowInfo& info);
    void Pass(GameFlowId id, Action continuation);
    void GiveResults(GameFlowId id, const GameFlowResult* done, const Action& continuation);
    void Complete(GameFlowId id, const Action& continuation);
    void Relock(GameFlowId left);
    void Unlock(GameFlowId left);
    void Preload(const GameFlowInfo& info) const;

    GameFlowSetting& m_setting;
    Callback<bool()> m_isLocked;
    std::shared_ptr<FlowData> m_data;
    std::map<int, GameFlowInfo*> m_infos;  ///< Of the chapters loaded so far.
    std::set<Chapter> m_loadedChapters;
    ChapterSpentAnalytics m_chapterTimeAnalytics;
    TriggerFlowTimeAnalytic m_enterFlowTimeAnalytic;
    Ids m_currentFlows;
    Ids m_nextFlows;
    std::optional<GameFlowId> m_currentStep;
    std::optional<GameFlowId> m_nextStep;
};

}  // namespace Marlo::GameFlow
