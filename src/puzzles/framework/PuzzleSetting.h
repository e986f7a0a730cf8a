#pragma once

#include "puzzles/framework/PuzzleInfo.h"
#include "services/events/ActionEvent.h"

namespace Marlo::Puzzles {

class PuzzlePaceSettings;

struct PuzzleGroup {
    std::string Group;
    bool IsNotebookPuzzle = false;  ///< A note for authors; each row's `NotebookState` decides.
    std::vector<PuzzleInfo> Infos;

    static void Reflect(TypeBuilder<PuzzleGroup>& type);
};

/// Events that are raised when one of a set of puzzles is passed and none of them is left.
struct PuzzlePassActionEvent {
    std::string ActionName;  ///< A label for authors.
    std::vector<std::string> PuzzleKeys;
    std::vector<ActionEvent> ActionEvents;

    static void Reflect(TypeBuilder<PuzzlePassActionEvent>& type);
};

/// The puzzle table.
class PuzzleSetting : public Asset {
public:
    std::vector<PuzzleGroup> Groups;
    std::shared_ptr<PuzzlePaceSettings> PaceSetting;
    std::vector<PuzzlePassActionEvent> PassActionEvents;

    static void Reflect(TypeBuilder<PuzzleSetting>& type);
};

}  // namespace Marlo::Puzzles
