/*
 * Gives each mode its own story engine and connects that engine's events to handlers; the engines
 * made here share one lock.
 */
#include "game/flow/GameFlowManager.h"

#include <stdexcept>

#include "services/settings/SettingManager.h"
#include "services/views/TransitionHandler.h"

namespace Marlo::GameFlow {

void GameFlowManager::Add(FlowMode mode, GameFlowSetting& setting) {
    // Checked first, since the assignment below would destroy an engine that is already in use.
    if (m_flows.contains(mode)) {
        throw std::invalid_argument("There is a story for " + EnumName(mode) + " already");
    }
    // The lambda reads IsLock at every call, so a change takes effect at the next NextFlow. The
    // engine keeps the setting by reference, so the setting must outlive it.
    m_flows[mode] = std::make_unique<GameFlowBase>(mode, setting, Callback<bool()>(this, [this] { return IsLock; }));
}

void GameFlowManager::RegisterEvent(FlowMode mode, Callback<void(Chapter, Chapter, Action)> fnChangeChapter,
                                    Callback<void(const GameFlowInfo*)> fnDisplayNotebook,
                                    Callback<void(GameFlowId)> fnUpdateCurrent, Action fnGameOver,
                                    Callback<void(const FlowData&, bool)> fnSaveData) {
    GameFlowBase& engine = EngineOf(mode);
    engine.ChangeChapterEvent.Add(std::move(fnChangeChapter));
    engine.DisplayNotebookEvent.Add(std::move(fnDisplayNotebook));
    engine.UpdateCurrentEvent.Add(std::move(fnUpdateCurrent));
    engine.GameOverEvent.Add(std::move(fnGameOver));
    engine.SaveDataEvent.Add(std::move(fnSaveData));
}

const std::string& GameFlowManager::DefaultTransition() {
    // at() throws when the setting lists no transition.
    return SettingManager::I().TransitionSetting().Infos.at(0).Key;
}

}  // namespace Marlo::GameFlow
