#pragma once

#include "engine/animation/AnimationCurve.h"
#include "services/Marlo.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Marlo::UI {

/// The pace of the ending. Times are seconds.
struct EndingPageParam {
    float DelayPageStart = 0.2f;
    float ScaleBgFrom = 1;
    float ScaleBgTo = 1.2f;
    float ScaleContentFrom = 0.9f;
    float ScaleContentTo = 1.2f;
    AnimationCurve CurveScale = AnimationCurve::Linear();
    float TimeFadeIn = 1;
    AnimationCurve CurveFadeIn = AnimationCurve::Linear();
    float TimeFadeOut = 1;
    AnimationCurve CurveFadeOut = AnimationCurve::Linear();
    float PercentRollPerSecond = 0.3f;  ///< Of the canvas's reference height.
    float DelayRollStart = 2;
    float TimeFade_Skip = 1;
    float TimeFadeStart = 1.65f;
    float TimeFadeEnd = 5;

    static void Reflect(TypeBuilder<EndingPageParam>& type);
};

/// One page of the ending: a background, a picture and some words, which slowly come nearer.
class EndingPage : public Component {
public:
    float TimeWaiting = 7.05f;

    /// The place of its background in the drawing order.
    int BgIndex() const;

    void Init(const EndingPageParam& param);
    /// `onNext` runs when the words begin to fade. A background that is not faded in stays.
    void Show(bool isFadeBg, float contentDelay, Action onNext);
    void SetActiveBg(bool isActive);

    static void Reflect(TypeBuilder<EndingPage>& type);

private:
    template <class T>
    void FadeInAndOut(T& target, float delay, Action onFadeOut = {});
    void Grow(Transform& target, float from, float to, float time) const;

    Ref<Image> m_bg;
    Ref<Image> m_image;
    Ref<CanvasGroup> m_content;
    EndingPageParam m_param;
};

}  // namespace Marlo::UI
