#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/input/CursorHover.h"

namespace Engine {
class Collider2D;
}  // namespace Engine

namespace Marlo::Puzzles {

/// A thing that goes into the notebook when it is tapped.
class PuzzleItemGetter : public Component, public IPointerClickHandler, public ICursorHoverable {
public:
    std::vector<std::string> Keys;
    ContentEvent<> OnNotebookClose;
    /// The items, and what to run when the notebook has shown them. The puzzle above listens.
    Event<const std::vector<std::string>&, Action> ClickEvent;

    void RegisterGetItem(Action action) { OnNotebookClose.Add(std::move(action)); }
    void UnregisterGetItem(const Action& action) { OnNotebookClose.Remove(action); }
    Collider2D* Collider() const;

    /// Does nothing while the notebook is open or busy.
    void OnPointerClick(const PointerEventData& pointer) override;
    HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType::PuzzleGrabItem; }

    static void Reflect(TypeBuilder<PuzzleItemGetter>& type);
};

}  // namespace Marlo::Puzzles
