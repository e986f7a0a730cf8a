#include "puzzles/framework/PuzzleClickMask.h"

#include "engine/input/physics/Collider2D.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleClickMask, Component);

void PuzzleClickMask::OnCreate() {
    m_collder = GetComponent<Collider2D>();
    // It may have been armed while its object was still inactive.
    m_collder->SetEnabled(!m_observableClick.IsEmpty());
}

void PuzzleClickMask::OnClickAction(Action action) {
    m_observableClick.Add(std::move(action));
    if (m_collder) {
        m_collder->SetEnabled(true);
    }
}

void PuzzleClickMask::OnPointerClick(const PointerEventData& /*pointer*/) {
    m_collder->SetEnabled(false);
    std::exchange(m_observableClick, {}).Invoke();
}

}  // namespace Marlo::Puzzles
