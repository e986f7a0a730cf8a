/*
 * Counts drops on the listed triggers and raises an event when the count equals the length of the
 * list.
 */
#include "puzzles/drag/PuzzleResultChecker.h"

#include "puzzles/drag/PuzzleTrigger.h"

namespace Marlo::Puzzles {

void PuzzleResultChecker::Check(const PuzzleTrigger& trigger) {
    // Triggers are matched by address. An empty list counts as completed from the start, yet
    // returns here without an event.
    if (std::ranges::find(m_finalTriggered, &trigger, &Ref<PuzzleTrigger>::Get) == m_finalTriggered.end()) {
        return;
    }
    ++m_triggerCount;
    if (IsCompleted()) {
        CompletedEvent.Invoke();
    }
}

void PuzzleResultChecker::Reflect(TypeBuilder<PuzzleResultChecker>& type) {
    type.Field("m_finalTriggered", &PuzzleResultChecker::m_finalTriggered);
}

}  // namespace Marlo::Puzzles
