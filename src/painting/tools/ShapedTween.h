#pragma once

#include "engine/animation/Tween.h"
#include "services/tween/TweenParam.h"

namespace Marlo::Puzzles {

/// Gives a tween the curve and the delay of `param`.
inline Tween Shaped(Tween tween, const TweenParam& param) { return tween.SetEase(param.Curve).SetDelay(param.Delay); }

}  // namespace Marlo::Puzzles
