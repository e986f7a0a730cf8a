/*
 * Forwards two operations that content can call by name to the letter box reached through the UI
 * manager, and keeps no state of its own.
 */
#include "painting/puzzles/sketch/ZodiSceneLetterBox.h"

#include "ui/UIManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ZodiSceneLetterBox, Component);

void ZodiSceneLetterBox::Reflect(TypeBuilder<ZodiSceneLetterBox>& type) {
    type.Operation("ShowLetterBox", &ZodiSceneLetterBox::ShowLetterBox)
        .Operation("HideLetterBox", &ZodiSceneLetterBox::HideLetterBox);
}

void ZodiSceneLetterBox::ShowLetterBox() { UIManager::I()->LetterBox().Show(); }

void ZodiSceneLetterBox::HideLetterBox() { UIManager::I()->LetterBox().Hide(); }

}  // namespace Marlo::Puzzles
