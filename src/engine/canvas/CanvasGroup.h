#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, disables or opens to pointers everything on and below its object. Groups multiply.
class CanvasGroup final : public Component {
public:
    bool Interactable = true;    ///< False: the buttons, toggles and sliders ignore the player.
    bool BlocksRaycasts = true;  ///< False: pointers pass through. Alpha 0 alone does not let them.

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

    /// What the enabled groups on and above an object come to.
    struct Effect {
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };
    static Effect EffectOn(const SceneObject* object);

    static void Reflect(TypeBuilder<CanvasGroup>& type);

private:
    float m_alpha = 1;
};

}  // namespace Engine
