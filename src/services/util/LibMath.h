#pragma once

#include "services/Marlo.h"

namespace Marlo::LibMath {

/// The signed angle from `a` to `b`, in degrees; anticlockwise is positive.
float GetAngle(Vec2 a, Vec2 b);
/// The unsigned angle between two directions, in degrees.
float AngleBetween(Vec3 a, Vec3 b);

/// A point of the quad a, b, c, d: `u` runs from a to b, and `v` from that edge to the one from d to c.
template <class T>
T QuadLerp(const T& a, const T& b, const T& c, const T& d, float u, float v) {
    return Lerp(Lerp(a, b, u), Lerp(d, c, u), v);
}
Quat QuadLerp(Quat a, Quat b, Quat c, Quat d, float u, float v);

}  // namespace Marlo::LibMath
