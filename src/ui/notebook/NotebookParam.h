#pragma once

#include "engine/animation/Tween.h"
#include "services/tween/TweenParam.h"

namespace Marlo::UI {

/// The notebook's timings, scales and sounds.
class NotebookParam : public Asset {
public:
    TweenParam TweenMarkOpenAndClose;
    TweenParam TweenMarkMoveIn;
    TweenParam TweenMarkMoveOut;
    TweenParam TweenMarkFadeIn;
    TweenParam TweenMarkFadeOut;
    TweenParam TweenHidden;
    TweenParam TweenIconToOpen;
    TweenParam TweenOpenToIcon;
    TweenParam TweenCoverOpen;
    TweenParam TweenCoverClose;  ///< Its time is also that of the blur.
    TweenParam TweenFocusPoint;
    float ScaleFocusPoint = 2;
    float ScaleShakeBook = 1;
    TweenPingPongParam TweenShakeBook;
    TweenParam FadeClickBtn;
    std::string SoundTab;
    std::string SoundOpenNotebook;
    std::string SoundCloseNotebook;
    std::string SoundTurnPage_1;  ///< For that many papers at once.
    std::string SoundTurnPage_2;
    std::string SoundTurnPage_3;
    std::string SoundTurnPage_4;
    std::string SoundTurnPage_5;
    std::string SoundTurnPage_6;

    static void Reflect(TypeBuilder<NotebookParam>& type);
};

/// Gives a tween the curve and the delay of `param`.
inline Tween Shaped(Tween tween, const TweenParam& param) { return tween.SetEase(param.Curve).SetDelay(param.Delay); }

}  // namespace Marlo::UI
