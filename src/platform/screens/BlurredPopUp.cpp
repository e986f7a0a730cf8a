/*
 * Fades a page, its blur mask and its back button together, and hands the back key over in step
 * with them. m_isTweening is true from the start of a fade until its end callback; the fades do
 * not test it themselves, so derived classes must do so before they call.
 */
#include "platform/screens/BlurredPopUp.h"

#include "engine/canvas/CanvasGroup.h"
#include "services/input/BackController.h"
#include "services/tween/FadeTweenHelper.h"
#include "ui/overlays/BackHandler.h"
#include "ui/overlays/BlurMask.h"

namespace Marlo::UI {

REGISTER_TYPE(BlurredPopUp, Component);

void BlurredPopUp::Reflect(TypeBuilder<BlurredPopUp>& type) {
    type.Field("m_back", &BlurredPopUp::m_back)
        .Field("m_canvas", &BlurredPopUp::m_canvas)
        .Field("m_mask", &BlurredPopUp::m_mask)
        .Field("m_timeFadeIn", &BlurredPopUp::m_timeFadeIn)
        .Field("m_timeFadeOut", &BlurredPopUp::m_timeFadeOut);
}

void BlurredPopUp::HideAtOnce() {
    m_mask->OnBlur(false, 0);
    FadeTweenHelper::Fade(m_canvas, false, 0, 0, 0);
    m_isTweening = false;
}

void BlurredPopUp::FadeIn(Action onBackKey) {
    Owner().SetActive(true);
    // Both objects are active before the fade begins, since an inactive page would not be drawn
    // during it.
    m_canvas->Owner().SetActive(true);
    m_isTweening = true;
    m_back->Show({});
    m_mask->OnBlur(true, m_timeFadeIn);
    // The callback keeps its own copy of onBackKey, because the fade ends long after this method
    // has returned.
    FadeTweenHelper::Fade(m_canvas, true, 0, 1, m_timeFadeIn, {this, [this, onBackKey] {
                                                                   m_isTweening = false;
                                                                   BackController::Register(BackPriority::Dialog,
                                                                                            onBackKey);
                                                               }});
}

void BlurredPopUp::FadeOut(Action onCompleted) {
    m_isTweening = true;
    // For the time of the fade the back key gets an entry without an action; the end callback
    // takes it away again.
    BackController::Register(BackPriority::Dialog);
    m_back->Hidden();
    m_mask->OnBlur(false, m_timeFadeOut);
    FadeTweenHelper::Fade(m_canvas, false, 1, 0, m_timeFadeOut, {this, [this, onCompleted] {
                                                                     // The flag falls before onCompleted runs, so that
                                                                     // the action may start the next fade at once.
                                                                     m_isTweening = false;
                                                                     BackController::Unregister(BackPriority::Dialog);
                                                                     onCompleted();
                                                                 }});
}

}  // namespace Marlo::UI
