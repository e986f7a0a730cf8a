/*
 * Works out the motions that need more than a straight line: turns, jumps, paths and shakes. Begin
 * reads the present value and prepares the route, and Apply places the value on it for a progress,
 * so Begin must come first.
 */
#include "engine/animation/TweenDrivers.h"

#include "engine/core/Random.h"

namespace Engine {
namespace {

constexpr int CURVE_RESOLUTION = 10;
constexpr float HALF_TURN = 180;
constexpr float SAME_POINT = 1e-4f;

}  // namespace

void TurnDriver::Begin(bool isRelative) {
    LineDriver::Begin(isRelative);
    if (!isRelative) {
        // The start is what gives way, so that the end stays exact.
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            // From 350 to 10 the difference is 20, so the start becomes -10 and the turn runs from
            // -10 to 10.
            m_start[axis] = m_end[axis] - DeltaAngle(m_start[axis], m_end[axis]);
        }
    }
}

void JumpDriver::Apply(float progress) {
    // With two hops, a progress of 0.25 gives a hop of 0.5, the top of the first arc. At progress
    // 1 the fraction is 0, so the jump ends on the ground. Clamping stops an overshooting ease
    // from beginning another hop.
    const float hop = glm::fract(Clamp01(progress) * static_cast<float>(m_hops));
    const float arc = 4 * hop * (1 - hop);
    m_value.set(PointAt(progress) + UP * (m_height * arc));
}

void PathDriver::Begin(bool isRelative) {
    const Vec3 start = m_position.get();
    std::vector<Vec3> points{start};
    for (const Vec3 waypoint : m_waypoints) {
        // Relative waypoints all count from the start, not from the one before.
        const Vec3 point = isRelative ? start + waypoint : waypoint;
        if (glm::distance(point, points.back()) > SAME_POINT) {
            points.push_back(point);
        }
    }
    m_line = Polyline(points, m_type, CURVE_RESOLUTION);
}

void ShakeDriver::Begin(bool) {
    const Vec3 rest = m_value.get();
    // At least two swings, so that one stop lies away from rest. A vibrato of 10 over 0.5 seconds
    // gives 5 swings: four stops away from rest, then rest again.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(m_shake.vibrato) * m_shake.duration));
    float heading = Random::Range(-HALF_TURN, HALF_TURN);
    m_stops = {rest};
    for (int swing = 0; swing < swings - 1; ++swing) {
        heading += HALF_TURN + Random::Range(-m_shake.randomness, m_shake.randomness);
        const float angle = glm::radians(heading);
        const Vec3 direction(std::cos(angle), std::sin(angle), swing % 2 == 0 ? 1 : -1);
        // With 5 swings, fading gives sizes of 1, 0.8, 0.6 and 0.4.
        const float size = m_shake.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
        m_stops.push_back(rest + direction * m_shake.strength * size);
    }
    m_stops.push_back(rest);
}

void ShakeDriver::Apply(float progress) {
    const float place = Clamp01(progress) * static_cast<float>(m_stops.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    // At progress 1, from is already the last stop, and the next index would be past the end.
    const std::size_t to = std::min(from + 1, m_stops.size() - 1);
    m_value.set(Lerp(m_stops[from], m_stops[to], EvaluateEase(Ease::InOutSine, glm::fract(place))));
}

}  // namespace Engine
