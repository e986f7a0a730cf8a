#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"

namespace Engine {

/// The part of a tween that knows what it moves.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    /// Reads the start value.
    virtual void Begin(bool isRelative) = 0;
    /// Writes the value for a progress: 0 is the start, 1 the end, and eases may overshoot both.
    virtual void Apply(float progress) = 0;
    /// From start to end, for a tween that is given a speed.
    virtual float Distance() const { return 0.0f; }
};

/// Moves a number, vector or colour in a straight line.
template <typename Value>
class ValueDriver : public TweenDriver {
public:
    ValueDriver(std::function<Value()> get, std::function<void(Value)> set, Value end)
        : m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}

    void Begin(bool isRelative) override {
        m_start = m_get();
        if (isRelative) {
            m_end = m_start + m_end;
        }
    }
    void Apply(float progress) override { m_set(progress == 1.0f ? m_end : m_start + (m_end - m_start) * progress); }
    float Distance() const override { return glm::length(m_end - m_start); }

private:
    std::function<Value()> m_get;
    std::function<void(Value)> m_set;
    Value m_start{};
    Value m_end;
};

}  // namespace Engine
