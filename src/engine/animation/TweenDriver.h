#pragma once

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
    virtual float Distance() const = 0;
};

}  // namespace Engine
