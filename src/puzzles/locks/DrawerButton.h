#pragma once

#include "services/input/CursorHover.h"

namespace Marlo::Puzzles {

/// A button of a drawer's lock, which stays pressed or released. It takes taps through its collider.
class DrawerButton : public Component, public ICursorHoverable {
public:
    Event<> ClickEvent;  ///< Asks the lock to check itself.
    Event<> PressedEvent;
    Event<> PopedEvent;

    bool IsClick() const { return m_isClick; }
    bool IsCorrect() const { return m_isClick == m_isAnswer; }
    void SetIsLock(bool isLock);
    HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType::PuzzleClickItem; }

    static void Reflect(TypeBuilder<DrawerButton>& type);

protected:
    DrawerButton() = default;

    void AnnounceState() { (m_isClick ? PressedEvent : PopedEvent).Invoke(); }

    bool m_isClick = false;

private:
    bool m_isAnswer = false;  ///< Pressed in the answer.
};

}  // namespace Marlo::Puzzles
