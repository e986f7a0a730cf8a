/*
 * Registers the tap area and exposes its line key and the event that carries it.
 */
#include "puzzles/framework/PuzzleHintItem.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleHintItem, Component);

void PuzzleHintItem::Reflect(TypeBuilder<PuzzleHintItem>& type) {
    type.Field("OnClickOS", &PuzzleHintItem::OnClickOS).Field("onClicked", &PuzzleHintItem::onClicked);
}

}  // namespace Marlo::Puzzles
