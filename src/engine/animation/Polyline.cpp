/*
 * Turns waypoints into points joined by straight pieces and stores the running length at each, so
 * that PointAt can find a position by distance with a binary search.
 */
#include "engine/animation/Polyline.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine {

Polyline::Polyline(std::span<const Vec3> waypoints, PathType type, int resolution) {
    const int pieces = type == PathType::Linear ? 1 : resolution;
    for (std::size_t index = 0; index < waypoints.size(); ++index) {
        Add(waypoints[index]);
        // The last waypoint starts no stretch: three waypoints at resolution 4 give 4 + 4 + 1 = 9
        // points.
        for (int piece = 1; piece < pieces && index + 1 < waypoints.size(); ++piece) {
            const Vec3 before = waypoints[index == 0 ? 0 : index - 1];
            const Vec3 after = waypoints[std::min(index + 2, waypoints.size() - 1)];
            const float along = static_cast<float>(piece) / static_cast<float>(pieces);
            Add(glm::catmullRom(before, waypoints[index], waypoints[index + 1], after, along));
        }
    }
}

void Polyline::Add(Vec3 point) {
    // Must come before the point is stored, as it measures from the previous one.
    m_distances.push_back(m_points.empty() ? 0.0f : Length() + glm::distance(m_points.back(), point));
    m_points.push_back(point);
}

Vec3 Polyline::PointAt(float share) const {
    if (m_points.empty()) {
        return Vec3(0.0f);
    }
    const float distance = std::clamp(share, 0.0f, 1.0f) * Length();
    // Takes the first distance strictly greater, so repeated points are passed over and the
    // division below never meets a zero length. With distances 0, 2 and 6, a share of 0.5 is 3, a
    // quarter into the second piece.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(m_distances, distance) - m_distances.begin());
    if (next == m_points.size()) {
        return m_points.back();
    }
    const float along = (distance - m_distances[next - 1]) / (m_distances[next] - m_distances[next - 1]);
    return glm::mix(m_points[next - 1], m_points[next], along);
}

}  // namespace Engine
