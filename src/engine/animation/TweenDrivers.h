/*
 * Declares the drivers that read and write a tweened value through a pair of functions, without
 * knowing whose value it is. Begin captures the start, after which Apply maps progress to a value
 * and Distance tells how far the motion goes. Turning and jumping build on the straight line and
 * replace one step of it, while paths and shakes keep their own list of points.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/TweenDriver.h"
#include "engine/animation/Tweens.h"

// The kinds of motion behind `Tweens.h`. Private to the animation folder.
namespace Engine {

// Both functions are called long after the driver is made, so whatever they capture must still be
// there then.
template <class Value>
struct Accessors {
    std::function<Value()> get;
    std::function<void(Value)> set;
};

/// Moves a number or a vector in a straight line.
template <class Value>
class LineDriver : public TweenDriver {
public:
    LineDriver(Accessors<Value> value, Value end) : m_value(std::move(value)), m_end(end) {}

    void Begin(bool isRelative) override {
        m_start = m_value.get();
        // The end arrives as an offset and becomes a real value here: 2 from a start of 5 ends at
        // 7.
        if (isRelative) {
            m_end += m_start;
        }
    }
    void Apply(float progress) override { m_value.set(PointAt(progress)); }
    // Means something only after Begin, which sets the start and may move the end.
    float Distance() const override { return glm::length(m_end - m_start); }

protected:
    // Returns the end itself at progress 1, free of rounding. Other progress is not clamped: from
    // 0 to 10, 1.1 gives 11.
    Value PointAt(float progress) const { return progress == 1 ? m_end : m_start + (m_end - m_start) * progress; }

    Accessors<Value> m_value;
    Value m_start{0};
    Value m_end;
};

/// Turns Euler angles, each the shortest way.
class TurnDriver : public LineDriver<Vec3> {
public:
    using LineDriver::LineDriver;
    void Begin(bool isRelative) override;
};

// Adds arcs along the up direction to the straight line. Distance still measures the line alone.
class JumpDriver : public LineDriver<Vec3> {
public:
    // Fewer than one hop counts as one, since 0 would flatten the arc.
    JumpDriver(Accessors<Vec3> position, Vec3 end, float height, int hops)
        : LineDriver(std::move(position), end), m_height(height), m_hops(std::max(hops, 1)) {}
    void Apply(float progress) override;

private:
    float m_height;
    int m_hops;
};

class PathDriver : public TweenDriver {
public:
    PathDriver(Accessors<Vec3> position, std::vector<Vec3> waypoints, PathType type)
        : m_position(std::move(position)), m_waypoints(std::move(waypoints)), m_type(type) {}

    void Begin(bool isRelative) override;
    void Apply(float progress) override { m_position.set(m_line.PointAt(progress)); }
    float Distance() const override { return m_line.Length(); }

private:
    Accessors<Vec3> m_position;
    std::vector<Vec3> m_waypoints;
    PathType m_type;
    // Built by Begin, so Apply and Distance depend on that call.
    Polyline m_line;
};

class ShakeDriver : public TweenDriver {
public:
    ShakeDriver(Accessors<Vec3> value, const Shake& shake) : m_value(std::move(value)), m_shake(shake) {}

    void Begin(bool isRelative) override;
    void Apply(float progress) override;
    // A shake ends where it began, so the length of its strength serves as the distance.
    float Distance() const override { return glm::length(m_shake.strength); }

private:
    Accessors<Vec3> m_value;
    Shake m_shake;
    std::vector<Vec3> m_stops;  ///< The first and the last are the value at rest.
};

}  // namespace Engine
