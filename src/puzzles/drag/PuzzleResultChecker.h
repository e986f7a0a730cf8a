#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles {

class PuzzleTrigger;

/// Counts correct drops on a puzzle's final triggers. A second drop on the same one counts again, so content
/// switches a trigger off once it is served.
class PuzzleResultChecker {
public:
    Event<> CompletedEvent;

    void Check(const PuzzleTrigger& trigger);
    bool IsCompleted() const { return m_triggerCount == std::ssize(m_finalTriggered); }

    static void Reflect(TypeBuilder<PuzzleResultChecker>& type);

private:
    std::vector<Ref<PuzzleTrigger>> m_finalTriggered;
    int m_triggerCount = 0;
};

}  // namespace Marlo::Puzzles
