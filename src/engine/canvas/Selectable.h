#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

/// The base of the controls: it can be switched off, and tints a graphic while it is held or off.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// False when it, or a CanvasGroup above it, is switched off. It still stops pointers.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;

    static void Reflect(TypeBuilder<Selectable>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();

    bool m_isInteractable = true;
    bool m_isHeld = false;
    Ref<Graphic> m_targetGraphic;  ///< None: nothing is tinted.
    Color m_pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color m_disabledTint{0.8f, 0.8f, 0.8f, 0.5f};
};

}  // namespace Engine
