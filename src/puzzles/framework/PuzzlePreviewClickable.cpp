/*
 * Registers a tap area that hands its authored `Type` to its listeners when clicked.
 */
#include "puzzles/framework/PuzzlePreviewClickable.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzlePreviewClickable, Component);

void PuzzlePreviewClickable::Reflect(TypeBuilder<PuzzlePreviewClickable>& type) {
    type.Field("Type", &PuzzlePreviewClickable::Type);
}

}  // namespace Marlo::Puzzles
