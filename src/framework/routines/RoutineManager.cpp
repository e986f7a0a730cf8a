/*
 * Calls the stored actions in the order they were added on each update, and starts named routines
 * by looking up an operation.
 */
#include "framework/routines/RoutineManager.h"

namespace Orvin {

REGISTER_TYPE(RoutineManager, Component);

void RoutineManager::RemoveAction(const Action& action) {
    // Only the first match goes, so an action that was added twice needs two removals.
    if (const auto found = std::ranges::find(m_actions, action); found != m_actions.end()) {
        m_actions.erase(found);
    }
}

void RoutineManager::Run(std::string_view methodName) {
    if (!CallOperation(Owner(), fmt::format("RoutineManager.{}", methodName))) {
        Log::Error("[RoutineManager] - There is no routine '{}'.", methodName);
    }
}

void RoutineManager::OnUpdate() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        m_actions[i]();
    }
}

}  // namespace Orvin
