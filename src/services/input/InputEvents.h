#pragma once

#include "services/Marlo.h"
#include "services/input/Touch.h"

namespace Marlo::Inputs {

// What the touch and motion behaviours raise on `DomainEvents`.

struct IInputEvent {};

struct ClickEvent : IInputEvent {
    Inputs::Touch Touch;
};

struct DragEvent : IInputEvent {
    Vec3 RotationDelta{0};  ///< Degrees of yaw and of pitch.
};

struct EndEvent : IInputEvent {
    Inputs::Touch Touch;
};

struct DragEndEvent : EndEvent {
    float dragDelta = 0;  ///< The sum of the squares of its moves, in pixels.
};

struct ZoomEvent : IInputEvent {
    float ZoomDelta = 0;  ///< Degrees to take off the field of view.
};

struct ZoomEndEvent : EndEvent {};

struct MotionEvent : IInputEvent {
    Vec3 RotationDelta{0};  ///< Degrees of pitch and of yaw.
};

}  // namespace Marlo::Inputs
