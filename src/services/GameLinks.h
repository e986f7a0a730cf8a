#pragma once

#include "services/Chapter.h"

namespace Marlo {

/// The few things that the services ask of the gameplay above them. `Main` plugs them in at start-up, and until
/// then each answers no.
struct GameLinks {
    Callback<FlowMode()> CurrentMode;
    /// Whether the notebook holds an item.
    Callback<bool(const std::string& itemKey)> HasItem;
    Callback<bool(const std::string& puzzleKey)> IsPassPuzzle;
    /// The outgoing puzzle of a cross-fade is drawn by a view of its own.
    Callback<void(const std::string& puzzleKey)> MovePuzzleToSubCanvas;
    Callback<void(const std::string& puzzleKey)> MovePuzzleToMainCanvas;
    /// Relabels the menu's settings page, if the menu is loaded.
    Action UpdateMenuTexts;

    static GameLinks& Get() { return Runtime::Service<GameLinks>(); }
};

}  // namespace Marlo
