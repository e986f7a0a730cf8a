/*
 * Plays the brush close-up as a timed routine. Show makes the masks and the brush invisible and
 * starts Play, which waits, reveals the brush, hides the notebook behind it and lets the brush
 * grow while the front mask turns black. With the default times the callback comes 3.6 + 2 + 4 + 2
 * = 11.6 seconds after Show.
 */
#include "ui/notebook/ZodiBrushHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/system/Screen.h"
#include "services/tween/UIHepler.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/overlays/MaskHandler.h"

namespace Marlo::UI {

REGISTER_TYPE(ZodiBrushHandler, Component);

void ZodiBrushHandler::Reflect(TypeBuilder<ZodiBrushHandler>& type) {
    type.Field("m_frontMask", &ZodiBrushHandler::m_frontMask)
        .Field("m_backMask", &ZodiBrushHandler::m_backMask)
        .Field("m_brash", &ZodiBrushHandler::m_brash)
        .Field("m_delayDoScale", &ZodiBrushHandler::m_delayDoScale)
        .Field("m_delayShow", &ZodiBrushHandler::m_delayShow)
        .Field("m_delayDestory", &ZodiBrushHandler::m_delayDestory)
        .Field("m_timeShow", &ZodiBrushHandler::m_timeShow)
        .Field("m_MatchWidthOrHeight", &ZodiBrushHandler::m_MatchWidthOrHeight);
}

void ZodiBrushHandler::Show(Action onComplete) {
    m_frontMask->OnColor(true, Color::Clear(), {});
    m_backMask->OnColor(true, Color::Clear(), {});
    UIHepler::SetImageAlpha(m_brash, 0, true);
    StartRoutine(Play(std::move(onComplete)));
}

// Averaging the logarithms blends the two ratios by multiplication. With a screen twice as wide as
// the reference and equally high, the ratios are 2 and 1: a match of 0 gives 2, of 1 gives 1, and
// of 0.5 gives about 1.41. Dividing by the root canvas's own factor keeps that scaling from
// counting twice.
float ZodiBrushHandler::GetFittingScale() const {
    const Canvas& canvas = Ref(m_brash->GetCanvas())->Root();
    const Vec2 ratios = Screen::Size() / Ref(canvas.GetComponent<CanvasScaler>())->ReferenceResolution;
    const Vec2 exponents = glm::log(ratios) / std::log(kLogBase);
    return std::pow(kLogBase, Lerp(exponents.x, exponents.y, m_MatchWidthOrHeight)) / canvas.ScaleFactor();
}

// The callback is taken by value so that it lives in the routine across the wait.
Routine ZodiBrushHandler::Play(Action onComplete) {
    constexpr float GROWTH = 1.1f;
    co_await Seconds(m_delayDoScale);

    UIHepler::SetImageAlpha(m_brash, 1, true);
    NotebookManager& notebook = *Ref(GetComponentInParent<NotebookManager>());
    // The lock must go first, because SwitchState drops requests while it is held.
    notebook.SetLock(false);
    notebook.SwitchState(NotebookState::Hidden, false);

    const float fit = GetFittingScale();
    Transform& brush = m_brash->GetTransform();
    brush.SetLocalScale(brush.LocalScale() * fit);
    // The target is absolute and ignores the scale set above: a fit of 1.5 ends at 1.65 in x and
    // y. The duration equals the front mask's delay plus its fade, so growth and blackening end
    // together.
    Tweens::Scale(brush, {GROWTH * fit, GROWTH * fit, fit}, m_delayShow + m_timeShow);
    m_backMask->OnBlack(true);
    m_frontMask->OnEaseBlack(true, m_timeShow, m_delayShow, Ease::Linear,
                             {this, [this, onComplete] { CallAfter(m_delayDestory, onComplete); }});
}

}  // namespace Marlo::UI
