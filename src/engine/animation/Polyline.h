#pragma once

#include <span>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Math.h"

namespace Engine {

enum class PathType {
    Linear,
    CatmullRom,  ///< A smooth curve through the waypoints.
};
REFLECT_ENUM(PathType, Linear, CatmullRom)

/// A line through waypoints that is walked at an even pace.
class Polyline {
public:
    Polyline() = default;
    /// `resolution` is the number of straight pieces that stand for each stretch of a curve.
    Polyline(std::span<const Vec3> waypoints, PathType type, int resolution);

    float Length() const { return m_distances.empty() ? 0.0f : m_distances.back(); }
    /// The point after a share of the length, which is clamped to [0, 1].
    Vec3 PointAt(float share) const;

private:
    void Add(Vec3 point);

    std::vector<Vec3> m_points;
    std::vector<float> m_distances;  ///< From the start to each point.
};

}  // namespace Engine
