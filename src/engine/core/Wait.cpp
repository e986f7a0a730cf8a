/*
 * Decides when a waiting routine or task may go on: a wait notes the frame and deadline when it is
 * made, and `IsOver` compares them with the clocks in each pass.
 */
#include "engine/core/Wait.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Whole frames add up to a hair less than a round delay, which must not cost another frame.
constexpr double TOLERANCE = 1e-6;

}  // namespace

Wait::Wait(Kind kind, double seconds) : m_kind(kind), m_frame(Time::Frame()) {
    // Half a second from time 2 gives a deadline of 2.499999.
    m_deadline = (kind == Kind::UnscaledTime ? Time::ExactUnscaledNow() : Time::ExactNow()) + seconds - TOLERANCE;
}

Wait::Wait(std::function<bool()> condition) : m_kind(Kind::Condition), m_condition(std::move(condition)) {}

bool Wait::IsOver(bool isEndOfFrame) const {
    // The end-of-frame pass ends only waits for the end of the frame, and the other pass never
    // ends those.
    if (isEndOfFrame || m_kind == Kind::EndOfFrame) {
        return isEndOfFrame && m_kind == Kind::EndOfFrame;
    }
    switch (m_kind) {
        case Kind::Condition:
            return m_condition();
        case Kind::GameTime:
            // The frame check makes a wait of 0 seconds last until the next frame, although its
            // deadline has already passed.
            return Time::Frame() > m_frame && Time::ExactNow() >= m_deadline;
        case Kind::UnscaledTime:
            return Time::Frame() > m_frame && Time::ExactUnscaledNow() >= m_deadline;
        default:
            return Time::Frame() > m_frame;
    }
}

Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
Wait Seconds(float seconds) { return Wait(Wait::Kind::GameTime, seconds); }
Wait UnscaledSeconds(float seconds) { return Wait(Wait::Kind::UnscaledTime, seconds); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

}  // namespace Engine
