#include "engine/input/WheelPinch.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float SPREAD_PER_NOTCH = 0.4f;
constexpr float MAX_PENDING_SPREAD = 3.0f;
constexpr float MAX_SPREAD_PER_FRAME = 0.15f;
/// Less would move the fingers so little that the pinch passed for a tap.
constexpr float MIN_SPREAD = 0.02f;

constexpr float START_HALF_SPAN = 1000.0f;
constexpr float MIN_HALF_SPAN = 50.0f;
constexpr float MAX_HALF_SPAN = 20000.0f;
constexpr float CENTRE_X = 2.0f * MAX_HALF_SPAN;
constexpr float CENTRE_Y = -10000.0f;
constexpr int FIRST_FINGER_ID = 100;

}  // namespace

void WheelPinch::Turn(float notches) {
    m_pendingSpread = std::clamp(m_pendingSpread + notches * SPREAD_PER_NOTCH, -MAX_PENDING_SPREAD, MAX_PENDING_SPREAD);
}

void WheelPinch::Step(std::vector<TouchPoint>& touches) {
    if (m_stage == Stage::Idle) {
        if (std::abs(m_pendingSpread) >= MIN_SPREAD) {
            m_stage = Stage::Moving;
            m_direction = std::copysign(1.0f, m_pendingSpread);
            m_halfSpan = START_HALF_SPAN;
            Report(touches, TouchPhase::Began, 0.0f);
        }
    } else if (m_stage == Stage::Resting) {
        m_stage = Stage::Idle;
        Report(touches, TouchPhase::Ended, 0.0f);
    } else if (CanGoOn()) {
        const float spread = std::clamp(m_pendingSpread, -MAX_SPREAD_PER_FRAME, MAX_SPREAD_PER_FRAME);
        const float growth = m_halfSpan * std::expm1(spread);
        m_pendingSpread -= spread;
        m_halfSpan += growth;
        Report(touches, TouchPhase::Moved, growth);
    } else {
        // A recogniser that compares each step with the one before needs a still frame to finish.
        m_stage = Stage::Resting;
        Report(touches, TouchPhase::Stationary, 0.0f);
    }
}

/// A pinch never turns back, or it might end where it began and pass for a tap.
bool WheelPinch::CanGoOn() const {
    return m_pendingSpread * m_direction >= MIN_SPREAD && m_halfSpan > MIN_HALF_SPAN && m_halfSpan < MAX_HALF_SPAN;
}

void WheelPinch::Report(std::vector<TouchPoint>& touches, TouchPhase phase, float growth) const {
    int fingerId = FIRST_FINGER_ID;
    for (const float side : {-1.0f, 1.0f}) {
        touches.push_back({.fingerId = fingerId++,
                           .phase = phase,
                           .position = {CENTRE_X + side * m_halfSpan, CENTRE_Y},
                           .deltaPosition = {side * growth, 0.0f},
                           .source = TouchSource::Wheel});
    }
}

}  // namespace Engine
