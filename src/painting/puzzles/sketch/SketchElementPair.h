#pragma once

#include <string>

#include "services/Marlo.h"

namespace Marlo::NPCs {
class NPCPerformBase;
}  // namespace Marlo::NPCs

namespace Marlo::Puzzles {

class PuzzleClickItem;

class NotebookSketchElement;

/// An element of a sketch puzzle, with whoever stands for it in the scene and what is said about it.
struct SketchElementPair {
    std::string Key;  ///< Also the name of a bool of the puzzle's animator.
    Ref<PuzzleClickItem> Npc;
    Ref<NPCPerformBase> NPCEffect;  ///< Optional: plays when the character is tapped.
    Ref<NotebookSketchElement> Element;
    std::string ClickOS;
    std::string DuplicatedOS;  ///< For a tap once it is drawn.
    std::string ThinkOS;       ///< When it is done.
    float Scale = 1;           ///< Of the brush.

    static void Reflect(TypeBuilder<SketchElementPair>& type);
};

}  // namespace Marlo::Puzzles
