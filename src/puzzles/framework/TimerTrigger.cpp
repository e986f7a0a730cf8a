/*
 * Fires timed events from a clock that advances with each registered update. Enabling sorts the
 * events and registers the update, which walks the list from the front and stops at the first
 * event that isn't due.
 */
#include "puzzles/framework/TimerTrigger.h"

#include "services/events/UpdateManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(TimerTrigger, Component);

void TimerTrigger::OnEnable() {
    // The early return in `UpdateInternal` relies on ascending times. The stable sort keeps the
    // authored order of events that share a time.
    std::ranges::stable_sort(EventList, {}, &TimerEvent::OnTriggerTime);
    ResumeTimer();
}

void TimerTrigger::PauseTimer() { UpdateManager::UnregisterUpdate({this, &TimerTrigger::UpdateInternal}); }

void TimerTrigger::ResumeTimer() {
    PauseTimer();  // Registered twice, the clock would run at double speed.
    UpdateManager::RegisterUpdate({this, &TimerTrigger::UpdateInternal});
}

void TimerTrigger::UpdateInternal() {
    m_timer += Time::Delta();
    if (m_allComplete) {
        return;
    }
    for (TimerEvent& event : EventList) {
        if (event.IsTriggered) {
            continue;
        }
        // With events at 1 and 2 seconds, a clock at exactly 1 fires neither, and a long frame
        // that ends at 2.5 fires both in order.
        if (event.OnTriggerTime >= m_timer) {
            return;
        }
        event.IsTriggered = true;
        event.OnTrigger.Invoke();
    }
    m_allComplete = true;
}

void TimerEvent::Reflect(TypeBuilder<TimerEvent>& type) {
    type.Field("IsTriggered", &TimerEvent::IsTriggered)
        .Field("OnTriggerTime", &TimerEvent::OnTriggerTime)
        .Field("OnTrigger", &TimerEvent::OnTrigger);
}

void TimerTrigger::Reflect(TypeBuilder<TimerTrigger>& type) {
    type.Field("EventList", &TimerTrigger::EventList)
        .Operation("PauseTimer", &TimerTrigger::PauseTimer)
        .Operation("ResumeTimer", &TimerTrigger::ResumeTimer);
}

}  // namespace Marlo::Puzzles
