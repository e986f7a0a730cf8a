/*
 * Reports a size that differs from the stored one, which starts empty and so differs at first.
 */
#include "engine/canvas/UIComponent.h"

namespace Engine {

REGISTER_TYPE(UIComponent, Component);

void UIComponent::OnLateUpdate() {
    if (const Vec2 size = GetTransform().Size(); size != m_lastSize) {
        m_lastSize = size;
        OnRectSizeChanged();
    }
}

}  // namespace Engine
