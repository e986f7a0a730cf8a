/*
 * Counts down on the wall clock: `OnStart` arms it, and `OnTimer` compares the elapsed seconds
 * with the duration at each call and fires the callback.
 */
#include "game/flow/GameFlowTimer.h"

#include <utility>

namespace Marlo::GameFlow {

void GameFlowTimer::OnStart(float duration, bool isLoop, Action callback) {
    if (m_state == GameFlowTimerState::Running) {
        return;
    }
    Reset();
    m_duration = duration;
    m_isLoop = isLoop;
    TimeUpEvent = std::move(callback);
    m_state = GameFlowTimerState::Running;
}

void GameFlowTimer::Pause(bool isRunning) {
    if (m_state != GameFlowTimerState::Stop) {
        m_state = isRunning ? GameFlowTimerState::Running : GameFlowTimerState::Pause;
    }
}

void GameFlowTimer::OnTimer() {
    if (m_state != GameFlowTimerState::Running || TimeHelper::TotalSeconds(m_time, Time::Wall()) < m_duration) {
        return;
    }
    if (m_isLoop) {
        Reset();
        TimeUpEvent();
    } else {
        Stop();
        // Moved out before the call, so a callback that starts this timer again keeps its new
        // callback.
        std::exchange(TimeUpEvent, {})();
    }
}

}  // namespace Marlo::GameFlow
