#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// What is behind a touch.
enum class TouchSource {
    Finger,  ///< A finger, or the mouse as finger 0.
    Wheel,   ///< One of the two fingers that stand in for the mouse wheel.
};

/// One finger in one frame.
struct TouchPoint {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};       ///< Screen pixels from the bottom left.
    Vec2 deltaPosition{0.0f};  ///< Since the last frame.
    int tapCount = 1;          ///< 2 for the second press of a double tap, and so on.
    float pressure = 1.0f;
    TouchSource source = TouchSource::Finger;

    /// True in the last frame in which the finger is reported.
    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace Engine
