#pragma once

#include "services/Marlo.h"

namespace Marlo::UI {

enum class NotebookState {
    Icon,     ///< Shut, in the corner.
    Open,     ///< In the middle of the screen.
    Hidden,   ///< Out of sight.
    Getting,  ///< Open in the corner, while an item flies in.
    Puzzle,   ///< Never shown: in the puzzle table it marks a puzzle that is played inside the notebook.
};
REFLECT_ENUM(NotebookState, Icon, Open, Hidden, Getting, Puzzle)

}  // namespace Marlo::UI
