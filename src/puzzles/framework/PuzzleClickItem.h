/*
 * Turns a tap on one object into an event that carries that object's `Key`, so a single listener
 * can serve many areas.
 */
#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/input/CursorHover.h"

namespace Marlo::Puzzles {

using PuzzleClickEvent = ContentEvent<const std::string&>;

/// A tap area that says which one it is.
class PuzzleClickItem : public Component, public IPointerClickHandler, public ICursorHoverable {
public:
    // Passed on as it is; areas with equal keys look the same to a listener.
    std::string Key;
    PuzzleClickEvent OnClicked;

    void OnPointerClick(const PointerEventData&) override { OnClicked.Invoke(Key); }
    HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType::PuzzleClickItem; }

    static void Reflect(TypeBuilder<PuzzleClickItem>& type);
};

}  // namespace Marlo::Puzzles
