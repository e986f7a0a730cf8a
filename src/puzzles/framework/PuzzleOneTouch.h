#pragma once

#include "puzzles/framework/PuzzleBase.h"

namespace Marlo::Puzzles {

/// A puzzle that one touch solves.
class PuzzleOneTouch : public PuzzleBase {
public:
    /// Only the first call counts.
    void TriggerOneTouchPuzzleEnd();

    static void Reflect(TypeBuilder<PuzzleOneTouch>& type);

private:
    bool m_isClick = false;
};

}  // namespace Marlo::Puzzles
