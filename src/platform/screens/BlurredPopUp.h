#pragma once

#include "services/Marlo.h"

namespace Engine {
class CanvasGroup;
}

namespace Marlo::UI {

class BackHandler;
class BlurMask;

/// A page that fades in over the blurred screen, with a back button, and holds the back key while it is up.
class BlurredPopUp : public Component {
public:
    /// Raised once the player has closed the page.
    Event<> ConfirmEvent;

    static void Reflect(TypeBuilder<BlurredPopUp>& type);

protected:
    void HideAtOnce();
    /// From the end of the fade on, the back key runs `onBackKey`.
    void FadeIn(Action onBackKey);
    void FadeOut(Action onCompleted);
    void RaiseConfirm() { ConfirmEvent.Invoke(); }

    bool m_isTweening = false;

private:
    Ref<BackHandler> m_back;
    Ref<CanvasGroup> m_canvas;
    Ref<BlurMask> m_mask;
    float m_timeFadeIn = 0;
    float m_timeFadeOut = 0;
};

}  // namespace Marlo::UI
