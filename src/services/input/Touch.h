#pragma once

#include "engine/input/TouchPoint.h"
#include "services/Marlo.h"

namespace Engine {
struct PointerEventData;
}  // namespace Engine

namespace Marlo::Inputs {

/// One finger, followed from frame to frame.
struct Touch {
    static constexpr int NO_FINGER = -1;
    static constexpr int MOUSE = -2;

    int fingerId = NO_FINGER;
    TouchPhase phase = TouchPhase::Ended;
    int tapCount = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};  ///< From its third frame on this spans two frames; the look-around speed allows for it.
    Vec2 lastPosition{0};
    float deltaTime = 0;
    std::uint64_t updateTick = 0;
    TouchSource type = TouchSource::Finger;
    float pressure = 1;

    /// Takes the device's reading for this frame. A finger at rest counts as moved.
    void Fill(const TouchPoint& point, std::uint64_t tick);

    bool operator==(const Touch& other) const = default;
};

namespace InputExtension {
/// The pointer as a touch that has ended.
Touch ToTouch(const PointerEventData& pointer);
}  // namespace InputExtension

}  // namespace Marlo::Inputs
