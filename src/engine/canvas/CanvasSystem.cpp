/*
 * Does its work in the layout phase: drops destroyed entries, fits the canvases, then rebuilds the
 * layouts, which thus start from the new canvas sizes.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutController.h"
#include "engine/core/Log.h"

namespace Engine {

void CanvasSystem::Add(Canvas& canvas) { m_canvases.emplace_back(&canvas); }

void CanvasSystem::Add(LayoutController& controller) { m_controllers.emplace_back(&controller); }

void CanvasSystem::OnPhase(Phase phase) {
    if (phase != Phase::Layout) {
        return;
    }
    const auto isGone = [](const auto& listed) { return listed.IsDestroyed(); };
    // Comes before both loops, as they use the entries without asking whether they still live.
    std::erase_if(m_canvases, isGone);
    std::erase_if(m_controllers, isGone);

    for (Canvas* canvas : m_canvases) {
        if (canvas->Owner().IsActive()) {
            canvas->Fit();
        }
    }
    for (LayoutController* controller : m_controllers) {
        // Controllers that are not topmost start no rebuild of their own from here.
        if (controller->IsActiveAndEnabled() && controller->IsTopmost()) {
            RunLogged(controller, [controller] { LayoutController::Rebuild(controller->Owner()); });
        }
    }
}

}  // namespace Engine
