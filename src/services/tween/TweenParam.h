#pragma once

#include "engine/animation/AnimationCurve.h"
#include "services/Marlo.h"

namespace Marlo::Utilities {

/// The length and the shape of a motion. Times here are seconds.
struct TweenParamNoDelay {
    float Time = 1;
    AnimationCurve Curve = AnimationCurve::Linear();

    static void Reflect(TypeBuilder<TweenParamNoDelay>& type);
};

struct TweenParam : TweenParamNoDelay {
    float Delay = 0;

    TweenParam() = default;
    explicit TweenParam(float time) { Time = time; }

    static void Reflect(TypeBuilder<TweenParam>& type);
};

/// A fade in, a hold and a fade out.
struct TweenPingPongParam {
    float TimeIn = 1;
    AnimationCurve CurveIn = AnimationCurve::Linear();
    float TimeWaiting = 1;
    float TimeOut = 1;
    AnimationCurve CurveOut = AnimationCurve::Linear();

    static void Reflect(TypeBuilder<TweenPingPongParam>& type);
};

}  // namespace Marlo::Utilities
