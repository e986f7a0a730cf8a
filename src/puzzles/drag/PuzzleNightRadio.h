#pragma once

#include "puzzles/drag/PuzzleDayRadio.h"

namespace Marlo::Puzzles {

/// The radio at night, which ends on a black screen.
class PuzzleNightRadio : public PuzzleDayRadio {
protected:
    void OnCompleted() override;
};

}  // namespace Marlo::Puzzles
