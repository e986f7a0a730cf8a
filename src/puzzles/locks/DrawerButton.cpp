/*
 * Lets a lock turn a button's taps on or off through its collider, without touching whether it is
 * pressed.
 */
#include "puzzles/locks/DrawerButton.h"

#include "engine/input/physics/Collider2D.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(DrawerButton, Component);

void DrawerButton::SetIsLock(bool isLock) {
    const Ref<Collider2D> collider = GetComponent<Collider2D>();
    collider->SetEnabled(!isLock);
}

void DrawerButton::Reflect(TypeBuilder<DrawerButton>& type) { type.Field("m_isAnswer", &DrawerButton::m_isAnswer); }

}  // namespace Marlo::Puzzles
