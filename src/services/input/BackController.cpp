/*
 * Keeps at most one action per priority and runs a single one of them for each press of Escape.
 */
#include "services/input/BackController.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace Marlo::Inputs {

REGISTER_TYPE(BackController, Component);

void BackController::Register(BackPriority priority, Action action) {
    // Quitting is tested first, so I() is not called during shutdown.
    if (BackController* controller = Runtime::IsQuitting() ? nullptr : I()) {
        controller->m_infos[priority] = std::move(action);
    }
}

void BackController::Unregister(BackPriority priority) {
    if (BackController* controller = Runtime::IsQuitting() ? nullptr : I()) {
        controller->m_infos.erase(priority);
    }
}

void BackController::OnUpdate() {
    if (Input::GetKeyDown(KeyCode::Escape) && !m_infos.empty()) {
        // The map sorts by enum order, so Dialog wins over Menu.
        const Action action = m_infos.rbegin()->second;  // It may take its own entry out.
        action();
    }
}

}  // namespace Marlo::Inputs
