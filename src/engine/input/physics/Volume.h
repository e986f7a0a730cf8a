#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// A turned box or, when it has a radius, a ball.
struct Volume {
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    Vec3 halfSize{0};
    float radius = 0;

    /// Half the length of its shadow on an axis of unit length.
    float ExtentAlong(Vec3 axis) const;
    bool Overlaps(const Volume& other) const;
    /// How far along the ray it is entered. A ray that starts inside does not meet it.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace Engine
