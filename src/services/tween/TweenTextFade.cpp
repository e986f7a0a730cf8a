/*
 * Takes a line of text through fade in, hold and fade out with one tween handle, m_tween. Show
 * starts the fade in, whose completion calls FadeOut, which in turn ends by switching the object
 * off; the tweens' callbacks move State along. Show and both triggers kill the present tween
 * before they start another, so that the old one can't go on changing the alpha.
 */
#include "services/tween/TweenTextFade.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Text.h"
#include "services/tween/UIHepler.h"

namespace Marlo::Utilities {

constexpr float HIDE_TIME = 0.1f;

REGISTER_TYPE(TweenTextFade, Component);

void TweenTextFade::Reflect(TypeBuilder<TweenTextFade>& type) { type.Field("m_params", &TweenTextFade::m_params); }

void TweenTextFade::Show(std::string content, float osTime, Action fnFadeIn, Action fnCompleted) {
    m_tween.Kill();
    // The fade in is given only its target of 1, so the alpha must be put to 0 first. This also
    // deactivates the object until `begin` runs.
    Hidden();
    Text& text = *GetComponent<Text>();
    text.SetText(std::move(content));

    const float hold = osTime > 0 ? osTime : m_params.TimeWaiting;
    const auto begin = [this] {
        State = TextFadeState::FadeIn;
        Owner().SetActive(true);
    };
    const auto display = [this, hold, fnFadeIn, fnCompleted] {
        State = TextFadeState::Display;
        fnFadeIn();
        // The hold isn't timed here but passed on as the delay of the fade out.
        FadeOut(m_params.TimeOut, hold, fnCompleted);
    };
    m_tween = Tweens::Fade(text, 1, m_params.TimeIn)
                  .SetEase(m_params.CurveIn)
                  .OnStart({this, begin})
                  .OnComplete({this, display});
}

void TweenTextFade::Prepare(std::string content) const { GetComponent<Text>()->Prepare(std::move(content)); }

void TweenTextFade::TriggerFadeOut() {
    m_tween.Kill();
    // Drops the hold and starts from the present alpha, so a line caught halfway in fades out from
    // there.
    FadeOut(m_params.TimeOut, 0, {});
}

void TweenTextFade::TriggerHidden() {
    m_tween.Kill();
    FadeOut(HIDE_TIME, 0, {});
}

// Touches neither State nor m_tween.
void TweenTextFade::Hidden() { UIHepler::SetTextAlpha(GetComponent<Text>(), 0, true); }

void TweenTextFade::FadeOut(float time, float delay, Action fnCompleted) {
    const auto finish = [this, fnCompleted] {
        // State and object are settled before the callback, so a new line started from it isn't
        // switched off again.
        State = TextFadeState::NoContent;
        Owner().SetActive(false);
        fnCompleted();
    };
    m_tween = Tweens::Fade(*GetComponent<Text>(), 0, time)
                  .SetEase(m_params.CurveOut)
                  .SetDelay(delay)
                  .OnStart({this, [this] { State = TextFadeState::FadeOut; }})
                  .OnComplete({this, finish});
}

}  // namespace Marlo::Utilities
