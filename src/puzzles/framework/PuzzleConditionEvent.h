#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// Counts calls from other components' events, and fires once when there have been enough.
class PuzzleConditionEvent : public Component {
public:
    void Trigger();

    static void Reflect(TypeBuilder<PuzzleConditionEvent>& type);

private:
    Routine FireLater();

    ContentEvent<> m_onConditionMet;
    float m_delay = 0;  ///< Seconds.
    int m_targetCount = 1;
    int m_triggerCount = 0;
};

}  // namespace Marlo::Puzzles
