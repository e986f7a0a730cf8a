#pragma once

#include "services/tween/TweenParam.h"

namespace Marlo::Puzzles {

/// The wiping of a wrong stroke. All four start together.
struct MainPaintErasingParam {
    TweenParam Erasing;
    TweenParam PaintFadeOut;
    TweenParam HideHand;
    TweenParam ShowHand;

    static void Reflect(TypeBuilder<MainPaintErasingParam>& type);
};

/// A region's acceptance without the effect.
struct MainPaintSuccessFade {
    TweenParam PrerenderFadeIn;

    static void Reflect(TypeBuilder<MainPaintSuccessFade>& type);
};

/// A region's acceptance with the effect.
struct MainPaintFXPace {
    TweenParam PrerenderFadeIn;
    bool IsCrossFade = false;  ///< The strokes fade away while the finished picture comes.
    TweenParam CrossFade;

    static void Reflect(TypeBuilder<MainPaintFXPace>& type);
};

struct MainPaintParam {
    MainPaintErasingParam ErasingParam;
    MainPaintSuccessFade SuccessParam;
    MainPaintFXPace FXParam;

    static void Reflect(TypeBuilder<MainPaintParam>& type);
};

/// The timing that all main paintings share.
class PuzzlePaceSettings : public Asset {
public:
    MainPaintParam MainPaint;

    static void Reflect(TypeBuilder<PuzzlePaceSettings>& type);
};

}  // namespace Marlo::Puzzles
