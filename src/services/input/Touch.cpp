/*
 * Carries a finger's position history from one device reading to the next.
 */
#include "services/input/Touch.h"

#include "engine/input/PointerEventData.h"
#include "engine/input/TouchPoint.h"
#include "engine/system/Screen.h"
#include "services/events/UpdateManager.h"

namespace Marlo::Inputs {

void Touch::Fill(const TouchPoint& point, std::uint64_t tick) {
    fingerId = point.fingerId;
    phase = point.phase == TouchPhase::Stationary ? TouchPhase::Moved : point.phase;
    tapCount = point.tapCount;
    type = point.source;
    pressure = point.pressure;

    Vec2 now = point.position;
    // A negative finger x is wrapped by the screen's width: -10 on a width of 1080 becomes 1070.
    if (now.x < 0 && type == TouchSource::Finger) {
        now.x += Screen::Size().x;
    }
    const bool isNew = phase == TouchPhase::Began;
    // The order matters, as each line reads what a later one overwrites. A finger at x = 0, 10, 25
    // gets deltas 0, 10, 25, while lastPosition ends at 10.
    deltaPosition = isNew ? Vec2(0) : now - lastPosition;
    lastPosition = isNew ? now : position;
    position = now;
    deltaTime = Time::Delta();
    updateTick = tick;
}

Touch InputExtension::ToTouch(const PointerEventData& pointer) {
    return {.position = pointer.position, .deltaPosition = pointer.delta, .updateTick = UpdateManager::CurrentTick()};
}

}  // namespace Marlo::Inputs
