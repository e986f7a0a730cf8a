/*
 * Animates one page of the ending. Show starts separate fades for the background, the picture and
 * the words, and lets the background and the page grow alongside them. The fade of the words
 * carries `onNext`, so the next page can begin while this one is still going dark. Init has to
 * come first, because it copies the parameters that the times, curves and scales are read from.
 */
#include "ui/overlays/EndingPage.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "services/tween/UIHepler.h"

namespace Marlo::UI {

void EndingPageParam::Reflect(TypeBuilder<EndingPageParam>& type) {
    type.Field("DelayPageStart", &EndingPageParam::DelayPageStart)
        .Field("ScaleBgFrom", &EndingPageParam::ScaleBgFrom)
        .Field("ScaleBgTo", &EndingPageParam::ScaleBgTo)
        .Field("ScaleContentFrom", &EndingPageParam::ScaleContentFrom)
        .Field("ScaleContentTo", &EndingPageParam::ScaleContentTo)
        .Field("CurveScale", &EndingPageParam::CurveScale)
        .Field("TimeFadeIn", &EndingPageParam::TimeFadeIn)
        .Field("CurveFadeIn", &EndingPageParam::CurveFadeIn)
        .Field("TimeFadeOut", &EndingPageParam::TimeFadeOut)
        .Field("CurveFadeOut", &EndingPageParam::CurveFadeOut)
        .Field("PercentRollPerSecond", &EndingPageParam::PercentRollPerSecond)
        .Field("DelayRollStart", &EndingPageParam::DelayRollStart)
        .Field("TimeFade_Skip", &EndingPageParam::TimeFade_Skip)
        .Field("TimeFadeStart", &EndingPageParam::TimeFadeStart)
        .Field("TimeFadeEnd", &EndingPageParam::TimeFadeEnd);
}

REGISTER_TYPE(EndingPage, Component);

void EndingPage::Reflect(TypeBuilder<EndingPage>& type) {
    type.Field("m_bg", &EndingPage::m_bg)
        .Field("m_image", &EndingPage::m_image)
        .Field("m_content", &EndingPage::m_content)
        .Field("TimeWaiting", &EndingPage::TimeWaiting);
}

// A sibling index counts within one parent, so comparing pages by it presumes that their
// backgrounds share one.
int EndingPage::BgIndex() const { return m_bg->Owner().SiblingIndex(); }

void EndingPage::Init(const EndingPageParam& param) {
    m_param = param;
    Owner().SetActive(false);
    SetActiveBg(false);
}

void EndingPage::SetActiveBg(bool isActive) { UIHepler::SetImageAlpha(m_bg, isActive ? 1 : 0, true); }

// Runs delay, fade in, wait, callback and fade out in that order, then switches the target off.
// With the defaults and no delay the callback comes at 1 + 7.05 = 8.05 seconds and the end at
// 9.05.
template <class T>
void EndingPage::FadeInAndOut(T& target, float delay, Action onFadeOut) {
    // Cleared before the target is switched on, or its old alpha would show during the delay.
    target.SetAlpha(0);
    target.Owner().SetActive(true);
    Sequence::Create()
        .AppendInterval(delay)
        .Append(Tweens::Fade(target, 1, m_param.TimeFadeIn).SetEase(m_param.CurveFadeIn))
        .AppendInterval(TimeWaiting)
        .AppendCallback(std::move(onFadeOut))
        .Append(Tweens::Fade(target, 0, m_param.TimeFadeOut).SetEase(m_param.CurveFadeOut))
        .OnComplete({&target, [&target] { target.Owner().SetActive(false); }});
}

void EndingPage::Show(bool isFadeBg, float contentDelay, Action onNext) {
    Owner().SetActive(true);
    if (isFadeBg) {
        FadeInAndOut(*m_bg, 0);
    } else {
        SetActiveBg(true);
    }
    FadeInAndOut(*m_image, contentDelay);
    // Only this chain gets the callback; giving it to the others too would advance the pages more
    // than once.
    FadeInAndOut(*m_content, contentDelay, std::move(onNext));

    // Covers the content's whole chain, so the growth does not stop while the content is visible.
    // The first page takes 1 + 7.05 + 1 + 0.2 = 9.25 seconds by default.
    const float time = m_param.TimeFadeIn + TimeWaiting + m_param.TimeFadeOut + contentDelay;
    Grow(m_bg->GetTransform(), m_param.ScaleBgFrom, m_param.ScaleBgTo, time);
    Grow(GetTransform(), m_param.ScaleContentFrom, m_param.ScaleContentTo, time);
}

void EndingPage::Grow(Transform& target, float from, float to, float time) const {
    // The starting scale is set directly, so a page shown again does not carry on from the size it
    // ended with.
    target.SetLocalScale({from, from, 1});
    Tweens::Scale(target, Vec3(to), time).SetEase(m_param.CurveScale);
}

}  // namespace Marlo::UI
