#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles {

struct TimerEvent {
    bool IsTriggered = false;
    float OnTriggerTime = 0;  ///< Seconds.
    ContentEvent<> OnTrigger;

    static void Reflect(TypeBuilder<TimerEvent>& type);
};

/// Fires events at set times. Its clock runs while it is enabled, and is never put back.
class TimerTrigger : public Component {
public:
    std::vector<TimerEvent> EventList;

    void PauseTimer();
    void ResumeTimer();

    static void Reflect(TypeBuilder<TimerTrigger>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { PauseTimer(); }
    virtual void UpdateInternal();

    float m_timer = 0;

private:
    bool m_allComplete = false;
};

}  // namespace Marlo::Puzzles
