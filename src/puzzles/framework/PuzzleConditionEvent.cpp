/*
 * Counts calls to `Trigger` and fires its event when the count equals the target, at once or after
 * a delay.
 */
#include "puzzles/framework/PuzzleConditionEvent.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleConditionEvent, Component);

void PuzzleConditionEvent::Trigger() {
    // Only equality fires. With a target of 2, the calls count 1, 2 and then 4, so just the second
    // one fires.
    if (++m_triggerCount != m_targetCount) {
        return;
    }
    ++m_triggerCount;
    if (m_delay == 0) {
        m_onConditionMet.Invoke();
    } else {
        StartRoutine(FireLater());
    }
}

Routine PuzzleConditionEvent::FireLater() {
    co_await Seconds(m_delay);
    m_onConditionMet.Invoke();
}

void PuzzleConditionEvent::Reflect(TypeBuilder<PuzzleConditionEvent>& type) {
    type.Field("m_onConditionMet", &PuzzleConditionEvent::m_onConditionMet)
        .Field("m_delay", &PuzzleConditionEvent::m_delay)
        .Field("m_targetCount", &PuzzleConditionEvent::m_targetCount)
        .Operation("Trigger", &PuzzleConditionEvent::Trigger);
}

}  // namespace Marlo::Puzzles
