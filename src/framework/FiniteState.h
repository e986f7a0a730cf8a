#pragma once

#include <mutex>

#include "framework/Orvin.h"

namespace Orvin {

/// Holds a state machine's state. Its owner switches on `Tick()` once a frame, and does a state's one-time work
/// while `Entering()`.
template <class T>
class FiniteState {
public:
    explicit FiniteState(T state = {}) { Init(std::move(state)); }

    /// `state` is current at once, and the next `Tick` enters it.
    void Init(T state) {
        m_state = state;
        m_nextState = std::move(state);
        m_transitting = true;
        m_entering = false;
    }

    T Current() const {
        const std::scoped_lock lock(m_mutex);
        return m_state;
    }

    /// Whether the last `Tick` entered the state.
    bool Entering() const {
        const std::scoped_lock lock(m_mutex);
        return m_entering;
    }

    /// Game time of the last entry.
    float EnterTime() const { return m_enterTime; }
    void ResetEnterTime() { m_enterTime = Time::Now(); }

    /// Takes effect at the next `Tick`, also for the current state. Of several requests the last one wins.
    void Transit(T newState) {
        const std::scoped_lock lock(m_mutex);
        m_nextState = std::move(newState);
        m_transitting = true;
    }

    T Tick() {
        const std::scoped_lock lock(m_mutex);
        m_entering = std::exchange(m_transitting, false);
        if (m_entering) {
            m_enterTime = Time::Now();
            m_state = m_nextState;
        }
        return m_state;
    }

private:
    T m_state{};
    T m_nextState{};
    bool m_transitting = false;
    bool m_entering = false;
    float m_enterTime = 0;
    mutable std::mutex m_mutex;
};

}  // namespace Orvin
