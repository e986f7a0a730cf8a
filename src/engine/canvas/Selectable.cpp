/*
 * Keeps two flags, switched on and held, and shows them as the tint of the target graphic. Every
 * method here that changes a flag or the graphic ends in ShowState, so the tint follows at once.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"

namespace Engine {

REGISTER_TYPE(Selectable, Component);

void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    type.Field("targetGraphic", &Selectable::m_targetGraphic)
        .Field("pressedTint", &Selectable::m_pressedTint)
        .Field("disabledTint", &Selectable::m_disabledTint)
        .Property(
            "interactable", [](const Selectable& control) { return control.m_isInteractable; },
            &Selectable::SetInteractable)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const { return m_isInteractable && CanvasGroup::EffectOn(&Owner()).Interactable; }

void Selectable::SetInteractable(bool isInteractable) {
    m_isInteractable = isInteractable;
    ShowState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press while the control or a group above it is off does not count as held.
    m_isHeld = IsInteractable();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_isHeld = false;
    ShowState();
}

void Selectable::OnEnable() { ShowState(); }

void Selectable::OnDisable() {
    // Without this, a control disabled while held would still show the pressed tint when it is
    // enabled again.
    m_isHeld = false;
    ShowState();
}

void Selectable::ShowState() {
    if (m_targetGraphic) {
        const Color whileOn = m_isHeld ? m_pressedTint : Color::White();
        // Off wins over held. Only the control's own switch counts here, not that of a group.
        m_targetGraphic->SetTint(m_isInteractable ? whileOn : m_disabledTint);
    }
}

}  // namespace Engine
