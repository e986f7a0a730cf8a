/*
 * Ends its puzzle on the first trigger; the flag is set before the closing line and completion
 * run, so a repeated call does nothing.
 */
#include "puzzles/framework/PuzzleOneTouch.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleOneTouch, PuzzleBase);

void PuzzleOneTouch::TriggerOneTouchPuzzleEnd() {
    if (!std::exchange(m_isClick, true)) {
        ShowOS(OS_End());
        OnCompleted();
    }
}

void PuzzleOneTouch::Reflect(TypeBuilder<PuzzleOneTouch>& type) {
    type.Operation("TriggerOneTouchPuzzleEnd", &PuzzleOneTouch::TriggerOneTouchPuzzleEnd);
}

}  // namespace Marlo::Puzzles
