#pragma once

#include <map>
#include <memory>

#include "game/flow/GameFlowBase.h"

namespace Marlo::GameFlow {

/// Owns the two stories' engines, and passes calls on to that of the current mode. See `GameFlowBase`.
class GameFlowManager : public Object {
public:
    /// While the menu is up or day turns to night. A `NextFlow` is then dropped, not queued.
    bool IsLock = false;
    FlowMode Mode = FlowMode::Ingame;

    /// Throws for a mode that is there already.
    void Add(FlowMode mode, GameFlowSetting& setting);
    void Init(FlowMode mode, std::shared_ptr<FlowData> data) { EngineOf(mode).Init(std::move(data)); }
    void RegisterEvent(FlowMode mode, Callback<void(Chapter, Chapter, Action)> fnChangeChapter,
                       Callback<void(const GameFlowInfo*)> fnDisplayNotebook,
                       Callback<void(GameFlowId)> fnUpdateCurrent, Action fnGameOver,
                       Callback<void(const FlowData&, bool)> fnSaveData);
    const GameFlowInfo* GetInfo(FlowMode mode, GameFlowId id) const { return EngineOf(mode).GetInfo(id); }

    void NextFlow(int targetId = 0) { Current().NextFlow(targetId); }
    void MarkTransitionTail() { Current().MarkTransitionTail(); }
    void Enter(const ActionEvent& event) { Current().Enter(event); }
    void Exit(const ActionEvent& event) { Current().Exit(event); }
    void OnCompleted(const ActionEvent& event, Callback<void(const ActionEvent&)> fnUpdateNPC) {
        Current().OnCompleted(event, std::move(fnUpdateNPC));
    }

    void HintCurrentFlow() { Current().HintFlow(CurrentFlows()); }
    void HintNextFlow() { Current().HintFlow(NextFlows()); }
    void PreloadCurrentFlows() { Current().PreloadResources(true, CurrentFlows()); }
    void PreloadNextFlows() { Current().PreloadResources(false, NextFlows()); }

    /// Reports how long the flow waited for the player.
    void TriggerFlowEvent(const std::string& flowKey) { Current().EnterFlowTimeAnalytic().Send(flowKey); }
    /// Saves the time spent in the chapter.
    void Quit() { Current().ChapterTimeAnalytics().OnGameQuit(); }

    const GameFlowBase::Ids& CurrentFlows() const { return Current().CurrentFlows(); }
    const GameFlowBase::Ids& NextFlows() const { return Current().NextFlows(); }
    const GameFlowInfo* CurrentStep() const { return Current().CurrentStep(); }
    const GameFlowInfo* NextStep() const { return Current().NextStep(); }
    GameFlowId GetTransferEnterPanoramic(const std::string& key) const {
        return Current().GetTransferEnterPanoramic(key);
    }
    std::vector<const GameFlowInfo*> GetPassInfo(const FlowData& data, bool isAllChapter) const {
        return Current().GetPassInfo(data, isAllChapter);
    }
    bool CheckCurrentPuzzle(const std::string& key) const {
        return Current().FindCurrent(GameFlowType::Puzzle, key).Id != 0;
    }

    /// The key of the transition table's first row.
    static const std::string& DefaultTransition();

private:
    GameFlowBase& EngineOf(FlowMode mode) const { return *m_flows.at(mode); }
    GameFlowBase& Current() const { return EngineOf(Mode); }

    std::map<FlowMode, std::unique_ptr<GameFlowBase>> m_flows;
};

}  // namespace Marlo::GameFlow
