#pragma once

#include "services/Marlo.h"

namespace Marlo::Inputs {

/// The kinds of input that can be switched off. These are bits, not counts: whoever clears one clears it for all,
/// except the bits that a `LockHold` holds.
enum class LockType { None = 0, Click = 1, Drag = 2, Zoom = 4, Motion = 8, CameraRotate = 10, All = -1 };
REFLECT_ENUM(LockType, None, Click, Drag, Zoom, Motion, CameraRotate, All)

constexpr LockType operator|(LockType a, LockType b) {
    return static_cast<LockType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr LockType Without(LockType lock, LockType bits) {
    return static_cast<LockType>(static_cast<int>(lock) & ~static_cast<int>(bits));
}

constexpr bool HasAny(LockType lock, LockType bits) { return Without(lock, bits) != lock; }

}  // namespace Marlo::Inputs
