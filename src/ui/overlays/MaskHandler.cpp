/*
 * Covers the screen with one coloured image, either at once through OnColor or over time through
 * Fade. The ease and curve variants differ only in what they set on the tween that Fade returns.
 * Fade also switches the image's object on and off and reports the end to the caller.
 */
#include "ui/overlays/MaskHandler.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"

namespace Marlo::UI {

REGISTER_TYPE(MaskHandler, Component);

void MaskHandler::Reflect(TypeBuilder<MaskHandler>& type) { type.Field("m_mask", &MaskHandler::m_mask); }

bool MaskHandler::IsActive() const { return m_mask->IsActiveAndEnabled(); }

float MaskHandler::Alpha() const { return m_mask->Alpha(); }

void MaskHandler::OnColor(bool isShow, Color color, Action onClick) {
    // Every call replaces the click callback, so hiding, OnBlack or a fade without length drops
    // one that is still waiting.
    m_fnPointerClick = std::move(onClick);
    m_mask->SetColor(isShow ? color : color.WithAlpha(0));
    m_mask->Owner().SetActive(isShow);
}

void MaskHandler::OnEaseColor(bool isShow, Color color, float time, float delay, Ease ease, Action onCompleted) {
    // If Fade has finished at once, `onCompleted` has already run by now and the ease goes to an
    // empty handle.
    Fade(isShow, color, time, delay, std::move(onCompleted)).SetEase(ease);
}

void MaskHandler::OnEaseBlack(bool isShow, float time, float delay, Ease ease, Action onCompleted) {
    OnEaseColor(isShow, Color::Black(), time, delay, ease, std::move(onCompleted));
}

void MaskHandler::OnEaseWhite(bool isShow, float time, float delay, Ease ease, Action onCompleted) {
    OnEaseColor(isShow, Color::White(), time, delay, ease, std::move(onCompleted));
}

void MaskHandler::OnCurveColor(bool isShow, Color color, float time, float delay, const AnimationCurve& curve,
                               Action onCompleted) {
    Fade(isShow, color, time, delay, std::move(onCompleted)).SetEase(curve);
}

void MaskHandler::OnCurveBlack(bool isShow, float time, float delay, const AnimationCurve& curve, Action onCompleted) {
    OnCurveColor(isShow, Color::Black(), time, delay, curve, std::move(onCompleted));
}

Tween MaskHandler::Fade(bool isShow, Color color, float time, float delay, Action onCompleted) {
    if (time <= 0) {
        OnColor(isShow, color);
        onCompleted();
        return {};
    }
    const float end = isShow ? color.a : 0;
    // To black from alpha 0.4, showing runs from 0.4 to 1; hiding jumps to 1 first and runs to 0.
    m_mask->SetColor(isShow ? color.WithAlpha(Alpha()) : color);
    m_mask->Owner().SetActive(true);
    const auto finish = [this, isShow, onCompleted] {
        m_mask->Owner().SetActive(isShow);
        onCompleted();
    };
    // Nothing is left to fade, for example when black is asked for over full black. The delay is
    // skipped too, and the callback runs before this returns, so callers must have their state
    // ready beforehand.
    if (Alpha() == end) {
        finish();
        return {};
    }
    return Tweens::Fade(*m_mask, end, time).SetDelay(delay).OnComplete({this, finish});
}

}  // namespace Marlo::UI
