/*
 * Switches its object on or off by one authored flag for each of the first three chapters.
 */
#include "puzzles/framework/PuzzleStateChanger.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleStateChanger, Component);

// Another chapter matches no branch: an object that Ch1 has hidden stays hidden.
void PuzzleStateChanger::Show(Chapter chapter) {
    if (chapter == Chapter::Ch1) {
        Owner().SetActive(Chapter1);
    } else if (chapter == Chapter::Ch2) {
        Owner().SetActive(Chapter2);
    } else if (chapter == Chapter::Ch3) {
        Owner().SetActive(Chapter3);
    }
}

void PuzzleStateChanger::Reflect(TypeBuilder<PuzzleStateChanger>& type) {
    type.Field("Chapter1", &PuzzleStateChanger::Chapter1)
        .Field("Chapter2", &PuzzleStateChanger::Chapter2)
        .Field("Chapter3", &PuzzleStateChanger::Chapter3);
}

}  // namespace Marlo::Puzzles
