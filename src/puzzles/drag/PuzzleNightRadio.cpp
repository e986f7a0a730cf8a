#include "puzzles/drag/PuzzleNightRadio.h"

#include "services/input/BackController.h"
#include "ui/IngameUI.h"
#include "ui/UIManager.h"
#include "ui/overlays/MaskHandler.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleNightRadio, PuzzleDayRadio);

void PuzzleNightRadio::OnCompleted() {
    constexpr float FADE_TIME = 2;
    // Leaving now would strand the player in a black room.
    UnregisterAndHideBackBtn();
    BackController::Register(BackPriority::Puzzle, {});
    UIManager::I()->Ingame->Mask().OnEaseBlack(true, FADE_TIME, 0, Ease::InCubic, {this, &PuzzleNightRadio::OnExit});
}

}  // namespace Marlo::Puzzles
