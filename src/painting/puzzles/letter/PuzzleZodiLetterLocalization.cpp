/*
 * Gives a sprite changer its localised picture, which Apply looks up by key in the notebook.
 */
#include "painting/puzzles/letter/PuzzleZodiLetterLocalization.h"

#include "services/util/SpriteChanger.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"

namespace Marlo::Puzzles {

void PuzzleZodiLetterLocalization::Reflect(TypeBuilder<PuzzleZodiLetterLocalization>& type) {
    type.Field("LocalizedContentKey", &PuzzleZodiLetterLocalization::LocalizedContentKey)
        .Field("LocalizedSpriteChanger", &PuzzleZodiLetterLocalization::LocalizedSpriteChanger);
}

void PuzzleZodiLetterLocalization::Apply() const {
    // The notebook is reached through the in-game UI, so that has to exist before this is called.
    if (const auto sprite = UIManager::I()->Ingame->Notebook()->GetItemSubImage(LocalizedContentKey)) {
        LocalizedSpriteChanger->SetSprite(sprite);
    }
}

}  // namespace Marlo::Puzzles
