/*
 * Registers the puzzle sprite changer, which adds nothing to its language base.
 */
#include "puzzles/framework/PuzzleSpriteChanger.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleSpriteChanger, LanguageSpriteChangerBase);

}  // namespace Marlo::Puzzles
