/*
 * Names the kinds of hover, and lets the cursor ask an object for its kind through an interface
 * that a simple component implements with a stored value.
 */
#pragma once

#include "services/Marlo.h"

namespace Marlo {

// The values are spaced in groups, such as 21 to 26 for puzzles, so a group can grow without
// renumbering the next.
enum class HoverObjectType {
    Unknown = 0,
    LookNPC = 1,
    ThinkNPC = 2,
    ItemNPC = 3,
    EnterNPC = 4,
    PreviewInteractable = 11,
    PreviewBackground = 12,
    PuzzlePaint = 21,
    PuzzleGrabItem = 22,
    PuzzleDragItem = 23,
    PuzzleClickItem = 24,
    PuzzleLookItem = 25,
    PuzzleStampItem = 26,
    NotebookPointItem = 31,
    NotebookGrabItem = 32
};
// Repeats the enumerators by hand, so a new one has to be added here too.
REFLECT_ENUM(HoverObjectType, Unknown, LookNPC, ThinkNPC, ItemNPC, EnterNPC, PreviewInteractable, PreviewBackground,
             PuzzlePaint, PuzzleGrabItem, PuzzleDragItem, PuzzleClickItem, PuzzleLookItem, PuzzleStampItem,
             NotebookPointItem, NotebookGrabItem)

/// Tells the cursor what a tap on an object would do.
class ICursorHoverable {
public:
    virtual ~ICursorHoverable() = default;
    virtual HoverObjectType GetHoverType(SceneObject* hovered) const = 0;
};

/// Gives its object one fixed hover type.
class CursorHoverableBehaviour : public Component, public ICursorHoverable {
public:
    // The field hides the enum's name inside the class, hence the qualified type.
    Marlo::HoverObjectType HoverObjectType = Marlo::HoverObjectType::Unknown;

    Marlo::HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType; }
    void SetHoverObjectType(Marlo::HoverObjectType type) { HoverObjectType = type; }

    static void Reflect(TypeBuilder<CursorHoverableBehaviour>& type);
};

}  // namespace Marlo
