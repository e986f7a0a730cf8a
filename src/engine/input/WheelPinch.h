#pragma once

#include <vector>

#include "engine/input/TouchPoint.h"

namespace Engine {

/// Plays turns of the mouse wheel as two fingers that come down, spread or close, rest and leave.
class WheelPinch {
public:
    void Turn(float notches);
    /// Drops what is left of the turn; the fingers leave within two frames.
    void Interrupt() { m_pendingSpread = 0.0f; }
    bool IsActive() const { return m_stage != Stage::Idle; }
    /// Moves on by one frame and appends the two fingers, if they are down.
    void Step(std::vector<TouchPoint>& touches);

private:
    enum class Stage { Idle, Moving, Resting };

    bool CanGoOn() const;
    void Report(std::vector<TouchPoint>& touches, TouchPhase phase, float growth) const;

    Stage m_stage = Stage::Idle;
    float m_pendingSpread = 0.0f;  ///< Logarithm of the factor by which the fingers have yet to spread.
    float m_direction = 1.0f;
    float m_halfSpan = 0.0f;
};

}  // namespace Engine
