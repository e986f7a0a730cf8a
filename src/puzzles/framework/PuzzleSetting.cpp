/*
 * Makes the puzzle table usable as an asset. The table holds groups of puzzle rows, a shared pace
 * setting and the events tied to passed puzzles. The nested structs describe their own fields, so
 * a new field goes into the `Reflect` of the struct that owns it.
 */
#include "puzzles/framework/PuzzleSetting.h"

#include "painting/puzzles/PuzzlePaceSettings.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleSetting, Asset);

void PuzzleGroup::Reflect(TypeBuilder<PuzzleGroup>& type) {
    type.Field("Group", &PuzzleGroup::Group)
        .Field("IsNotebookPuzzle", &PuzzleGroup::IsNotebookPuzzle)
        .Field("Infos", &PuzzleGroup::Infos);
}

void PuzzlePassActionEvent::Reflect(TypeBuilder<PuzzlePassActionEvent>& type) {
    type.Field("ActionName", &PuzzlePassActionEvent::ActionName)
        .Field("PuzzleKeys", &PuzzlePassActionEvent::PuzzleKeys)
        .Field("ActionEvents", &PuzzlePassActionEvent::ActionEvents);
}

void PuzzleSetting::Reflect(TypeBuilder<PuzzleSetting>& type) {
    type.Field("Groups", &PuzzleSetting::Groups)
        .Field("PaceSetting", &PuzzleSetting::PaceSetting)
        .Field("PassActionEvents", &PuzzleSetting::PassActionEvents);
}

}  // namespace Marlo::Puzzles
