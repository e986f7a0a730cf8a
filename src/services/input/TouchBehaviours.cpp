/*
 * Turns the begin, move and end calls of single fingers into click, drag and zoom events. The
 * three recognisers see the same touches and do not exclude each other, so a tap that slips a
 * little can raise drag events as well as a click. Limits and speeds come from the shared input
 * settings.
 */
#include "services/input/TouchBehaviours.h"

#include <algorithm>
#include <utility>

#include "engine/input/RaycastResult.h"
#include "engine/input/Raycaster.h"
#include "engine/input/TouchPoint.h"
#include "services/camera/CameraController.h"
#include "services/events/DomainEvents.h"
#include "services/input/InputEvents.h"
#include "services/input/InputManager.h"
#include "services/input/Touch.h"
#include "services/input/TouchHandler.h"

namespace Marlo::Inputs {

REGISTER_TYPE(TapBehaviour, TouchBehaviour);

void TapBehaviour::TouchBegan(const Touch& touch) {
    // A press can be left over if its end was never delivered, as happens while this component is
    // inactive. The new press replaces it.
    std::erase_if(m_presses, [&touch](const Press& press) { return press.fingerId == touch.fingerId; });
    m_presses.push_back({touch.fingerId, Time::Now(), touch.position});
}

void TapBehaviour::TouchEnded(const Touch& touch) {
    const auto press = std::ranges::find(m_presses, touch.fingerId, &Press::fingerId);
    if (press == m_presses.end()) {
        return;
    }
    const InputSettings* settings = InputManager::Settings();
    // Worked out before the erase below, which invalidates the iterator. Both limits are strict:
    // at the default 3 pixels, a move of 2 is a tap and a move of 3 is not.
    const bool isTap = settings && !press->hasClicked && touch.type != TouchSource::Wheel &&
                       Time::Now() - press->beginTime < settings->MaximumTapTime &&
                       glm::distance(touch.position, press->beginPosition) < settings->MaximumTapDistance;
    // A cancelled touch keeps its press until the second end arrives, so that hasClicked can stop
    // a second click.
    if (touch.phase == TouchPhase::Ended) {
        m_presses.erase(press);
    } else {
        press->hasClicked |= isTap;
    }
    if (isTap) {
        DomainEvents::Raise(ClickEvent{{}, touch});
    }
}

REGISTER_TYPE(DragBehaviour, TouchBehaviour);

void DragBehaviour::Reflect(TypeBuilder<DragBehaviour>& type) {
    type.Field("m_allowModules", &DragBehaviour::m_allowModules)
        .Field("m_isAllowedLayer", &DragBehaviour::m_isAllowedLayer);
}

void DragBehaviour::TouchBegan(const Touch& touch) {
    const RaycastResult hit = InputManager::I()->FindCastResult(touch);
    if (hit.IsValid() && std::ranges::count(m_allowModules, hit.module.Get(), &Ref<Raycaster>::Get) == 0) {
        // One flag serves all fingers, and it stays down until a touch ends. A touch that hits
        // nothing leaves dragging allowed.
        m_isAllowedLayer = false;
    }
}

void DragBehaviour::TouchMoved(const Touch& touch) {
    if (m_handler->TouchCount() > 1) {
        return;
    }
    const Vec2 delta = touch.deltaPosition;
    // With a field of view of 60, speed 1 and a height of 1200, a pixel is 0.05 degrees, so a
    // delta of 100 pixels turns 5.
    const float degreesPerPixel = CameraController::I()->MainCamera().FieldOfView *
                                  InputManager::Settings()->DragRotateSpeed / m_handler->CurrentResolution().y;
    // Summed before the layer check, so a blocked drag still reports its movement at the end.
    m_dragDelta += glm::dot(delta, delta);
    if (m_isAllowedLayer) {
        DomainEvents::Raise(DragEvent{{}, Vec3(-delta.x, delta.y, 0) * degreesPerPixel});
    }
}

void DragBehaviour::TouchEnded(const Touch& touch) {
    DomainEvents::Raise(DragEndEvent{{{}, touch}, m_dragDelta});
    m_isAllowedLayer = true;
    m_dragDelta = 0;
}

REGISTER_TYPE(ZoomBehaviour, TouchBehaviour);

void ZoomBehaviour::TouchBegan(const Touch& touch) {
    // The mouse has a negative id and takes no part in a pinch. Keeping the address works because
    // the handler's pool never moves its touches.
    if (touch.fingerId >= 0) {
        m_queue.push_back(&touch);
    }
}

void ZoomBehaviour::TouchMoved(const Touch& touch) {
    // Both fingers report in the same tick, and only the first call may pass. Their positions are
    // already up to date by then.
    if (m_queue.size() < 2 || std::exchange(m_lastTick, touch.updateTick) == touch.updateTick) {
        return;
    }
    const float before = glm::distance(m_queue[0]->lastPosition, m_queue[1]->lastPosition);
    const float scale = before == 0 ? 1 : glm::distance(m_queue[0]->position, m_queue[1]->position) / before;
    const float previous = lastScale == 0 ? 1 : lastScale;
    lastScale = scale;
    if (scale != 0) {
        // Fingers going from 100 to 110 apart give a scale of 1.1. If the previous scale was 1.1
        // too, the result at speed 10 is -(1 - 1.1) * 10 = 1; if it was 1, the result is 0.
        DomainEvents::Raise(ZoomEvent{{}, -(scale / previous - scale) * InputManager::Settings()->MobileZoomSpeed});
        m_isZoom = true;
    }
}

void ZoomBehaviour::TouchEnded(const Touch& touch) {
    std::erase(m_queue, &touch);
    // The end is raised once, when the last queued finger lifts, and only if the pinch raised a
    // zoom.
    if (m_queue.empty() && std::exchange(m_isZoom, false)) {
        DomainEvents::Raise(ZoomEndEvent{{{}, touch}});
    }
}

}  // namespace Marlo::Inputs
