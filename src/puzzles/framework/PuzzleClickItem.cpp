/*
 * Registers the tap area and exposes its key and event, so that both can be set as content.
 */
#include "puzzles/framework/PuzzleClickItem.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleClickItem, Component);

void PuzzleClickItem::Reflect(TypeBuilder<PuzzleClickItem>& type) {
    type.Field("Key", &PuzzleClickItem::Key).Field("OnClicked", &PuzzleClickItem::OnClicked);
}

}  // namespace Marlo::Puzzles
