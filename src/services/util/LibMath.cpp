/*
 * Angles between directions in degrees, and a blend of four rotations.
 */
#include "services/util/LibMath.h"

namespace Marlo::LibMath {

namespace {

template <class V>
float UnsignedAngle(V a, V b) {
    // Compared with the product of both lengths; below it the angle is 0, which avoids a division
    // by zero.
    constexpr float SHORTEST = 1e-15f;
    const float length = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return length < SHORTEST ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / length, -1.f, 1.f)));
}

// A quaternion and its negative are the same rotation; flipping one takes the shorter way round.
Quat Blend(Quat a, Quat b, float t) { return glm::normalize(glm::lerp(a, glm::dot(a, b) < 0 ? -b : b, Clamp01(t))); }

}  // namespace

float GetAngle(Vec2 a, Vec2 b) { return (a.x * b.y - a.y * b.x < 0 ? -1 : 1) * UnsignedAngle(a, b); }

float AngleBetween(Vec3 a, Vec3 b) { return UnsignedAngle(a, b); }

Quat QuadLerp(Quat a, Quat b, Quat c, Quat d, float u, float v) { return Blend(Blend(a, b, u), Blend(d, c, u), v); }

}  // namespace Marlo::LibMath
