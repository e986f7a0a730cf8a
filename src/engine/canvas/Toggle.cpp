/*
 * Flips a flag on each click while interactable, and enables the checkmark to match it.
 */
#include "engine/canvas/Toggle.h"

namespace Engine {

REGISTER_TYPE(Toggle, Selectable);

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::m_isOn)
        .Field("checkmark", &Toggle::m_checkmark)
        .Field("onValueChanged", &Toggle::OnValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool isOn) {
    if (isOn != m_isOn) {
        // Stored before the event, so that listeners already read the new state.
        SetOnWithoutNotify(isOn);
        OnValueChanged.Invoke(isOn);
    }
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    m_isOn = isOn;
    if (m_checkmark) {
        m_checkmark->SetEnabled(isOn);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        SetOn(!m_isOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Content writes the flag directly, so the checkmark is matched to it here, without an event.
    SetOnWithoutNotify(m_isOn);
}

}  // namespace Engine
