#include "engine/canvas/Button.h"

namespace Engine {

REGISTER_TYPE(Button, Selectable);

void Button::Reflect(TypeBuilder<Button>& type) { type.Field("onClick", &Button::OnClick); }

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        OnClick.Invoke();
    }
}

}  // namespace Engine
