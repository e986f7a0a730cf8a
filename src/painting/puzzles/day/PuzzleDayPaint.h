#pragma once

#include <string>

#include "painting/tools/PuzzlePaintBase.h"

namespace Marlo::Puzzles {

/// Free painting. Its template calls `InitPuzzle`, and decides when it ends.
class PuzzleDayPaint : public PuzzlePaintBase {
public:
    std::string OS_Hint;

    void DrawEnd() { OnCompleted(); }
    void ShowHintOS() { ShowOS(OS_Hint); }

    static void Reflect(TypeBuilder<PuzzleDayPaint>& type);
};

}  // namespace Marlo::Puzzles
