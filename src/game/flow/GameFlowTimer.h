#pragma once

#include "services/Marlo.h"
#include "services/util/TimeHelper.h"

namespace Marlo::GameFlow {

enum class GameFlowTimerState { Running, Pause, Stop };

/// The countdown to a hint, on the wall clock. Time spent paused counts too, unless it is `Reset`.
class GameFlowTimer {
public:
    GameFlowTimerState State() const { return m_state; }

    /// Ignored while a countdown runs.
    void OnStart(float duration, bool isLoop, Action callback);
    void Stop() { m_state = GameFlowTimerState::Stop; }
    void Reset() { m_time = Time::Wall(); }
    /// False pauses and true resumes; a stopped timer stays stopped.
    void Pause(bool isRunning);
    /// Once a frame.
    void OnTimer();

private:
    TimeHelper::DateTime m_time;
    float m_duration = 0;
    bool m_isLoop = false;
    GameFlowTimerState m_state = GameFlowTimerState::Stop;
    Action TimeUpEvent;
};

}  // namespace Marlo::GameFlow
