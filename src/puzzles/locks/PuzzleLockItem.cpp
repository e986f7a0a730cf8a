/*
 * Flips a button at each tap, shows the state by switching its image on or off, and passes the tap
 * on to the lock only if the button is now correct.
 */
#include "puzzles/locks/PuzzleLockItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleLockItem, DrawerButton);

void PuzzleLockItem::OnCreate() {
    const Ref<Button> button = GetComponent<Button>();
    button->OnClick.Add({this, &PuzzleLockItem::OnClick});
    m_isClick = m_defaultClicked;
    Display();
}

void PuzzleLockItem::Display() {
    const Ref<Image> face = GetComponent<Image>();
    face->SetEnabled(!m_isClick);
}

void PuzzleLockItem::OnClick() {
    m_isClick = !m_isClick;
    Display();
    AnnounceState();
    // A row can only become all right through a tap that makes its own button right, so the other
    // taps need no check.
    if (IsCorrect()) {
        ClickEvent.Invoke();
    }
}

void PuzzleLockItem::Reflect(TypeBuilder<PuzzleLockItem>& type) {
    type.Field("m_defaultClicked", &PuzzleLockItem::m_defaultClicked);
}

}  // namespace Marlo::Puzzles
