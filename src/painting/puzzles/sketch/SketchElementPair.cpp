/*
 * Registers the fields of one sketch setting by name, so that a puzzle's list of settings can be
 * filled from data. The includes complete the types that the header merely declares for its
 * references.
 */
#include "painting/puzzles/sketch/SketchElementPair.h"

#include "game/npc/NPCPerformers.h"
#include "painting/puzzles/sketch/NotebookSketchElement.h"
#include "puzzles/framework/PuzzleClickItem.h"

namespace Marlo::Puzzles {

void SketchElementPair::Reflect(TypeBuilder<SketchElementPair>& type) {
    type.Field("Key", &SketchElementPair::Key)
        .Field("Npc", &SketchElementPair::Npc)
        .Field("NPCEffect", &SketchElementPair::NPCEffect)
        .Field("Element", &SketchElementPair::Element)
        .Field("ClickOS", &SketchElementPair::ClickOS)
        .Field("DuplicatedOS", &SketchElementPair::DuplicatedOS)
        .Field("ThinkOS", &SketchElementPair::ThinkOS)
        .Field("Scale", &SketchElementPair::Scale);
}

}  // namespace Marlo::Puzzles
