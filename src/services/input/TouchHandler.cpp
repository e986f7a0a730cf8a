/*
 * Matches each tick's device readings to pooled touches and hands every active touch to the
 * behaviours. A tick frees the touches that ended in the last one, fills the current ones, ends
 * those with no reading, and only then dispatches. Behaviours therefore see the whole frame's
 * touches, whichever finger is reported first.
 */
#include "services/input/TouchHandler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/TouchPoint.h"
#include "engine/system/Screen.h"
#include "services/events/UpdateManager.h"
#include "services/input/Touch.h"

namespace Marlo::Inputs {

REGISTER_TYPE(TouchBehaviour, Component);
REGISTER_TYPE(TouchHandler, Component);

void TouchHandler::Reflect(TypeBuilder<TouchHandler>& type) {
    type.Field("controlsShowGizmos", &TouchHandler::controlsShowGizmos)
        .Field("controlsLayer", &TouchHandler::controlsLayer)
        .Field("m_touchBehaviours", &TouchHandler::m_touchBehaviours);
}

void TouchHandler::OnCreate() {
    UpdateManager::RegisterUpdate({this, &TouchHandler::Tick});
    if (m_touchBehaviours.empty()) {
        const auto found = GetComponentsInChildren<TouchBehaviour>();
        m_touchBehaviours.assign(found.begin(), found.end());
    }
    for (TouchBehaviour* behaviour : m_touchBehaviours) {
        behaviour->Init(*this);
    }
}

Touch* TouchHandler::GetTouchByFingerId(int fingerId) {
    const auto found = std::ranges::find(m_pool, fingerId, &Touch::fingerId);
    return found == m_pool.end() ? nullptr : &*found;
}

Vec2 TouchHandler::CurrentResolution() const { return Screen::Size(); }

Touch& TouchHandler::FindOrTakeTouch(int fingerId) {
    if (Touch* touch = GetTouchByFingerId(fingerId)) {
        return *touch;
    }
    // The free slot still carries NO_FINGER when it is returned. Fill must give it an id before
    // the next lookup, or two fingers would share it.
    Touch* free = GetTouchByFingerId(Touch::NO_FINGER);
    // Growing a deque at its end leaves references to its elements valid, which m_activeTouches
    // relies on within a tick.
    return free ? *free : m_pool.emplace_back();
}

void TouchHandler::Tick() {
    const std::uint64_t tick = UpdateManager::CurrentTick();
    m_activeTouches.clear();
    for (Touch& touch : m_pool) {
        // Freed one tick late, so that behaviours still see the finger's id when the touch ends.
        if (touch.phase == TouchPhase::Ended) {
            touch.fingerId = Touch::NO_FINGER;
        }
    }
    for (const TouchPoint& point : Input::Touches()) {
        Touch& touch = FindOrTakeTouch(point.fingerId);
        touch.Fill(point, tick);
        m_activeTouches.push_back(&touch);
    }
    for (Touch& touch : m_pool) {
        // A touch last filled in tick 7 and absent in tick 8 ends here. A cancelled one is not in
        // the Ended phase either, so it passes through here a tick later and is ended again.
        const bool hasVanished = touch.phase != TouchPhase::Ended && touch.updateTick != tick;
        if (hasVanished) {
            touch.phase = TouchPhase::Ended;
            m_activeTouches.push_back(&touch);
        }
    }
    for (const Touch* touch : m_activeTouches) {
        Dispatch(*touch);
    }
}

void TouchHandler::Dispatch(const Touch& touch) const {
    for (TouchBehaviour* behaviour : m_touchBehaviours) {
        if (!behaviour || !behaviour->IsActiveAndEnabled()) {
            continue;
        }
        if (touch.phase == TouchPhase::Began) {
            behaviour->TouchBegan(touch);
        } else if (touch.phase == TouchPhase::Moved) {
            // Resting fingers come this way too, since Fill turns Stationary into Moved.
            behaviour->TouchMoved(touch);
        } else {
            behaviour->TouchEnded(touch);
        }
    }
}

}  // namespace Marlo::Inputs
