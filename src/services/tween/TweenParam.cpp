/*
 * Publishes the fields of the tween settings by name, so that they can be reflected as parts of
 * other types.
 */
#include "services/tween/TweenParam.h"

namespace Marlo::Utilities {

void TweenParamNoDelay::Reflect(TypeBuilder<TweenParamNoDelay>& type) {
    type.Field("Time", &TweenParamNoDelay::Time).Field("Curve", &TweenParamNoDelay::Curve);
}

void TweenParam::Reflect(TypeBuilder<TweenParam>& type) {
    // Time and Curve come from the base's own list, so only Delay is added.
    type.Base<TweenParamNoDelay>().Field("Delay", &TweenParam::Delay);
}

void TweenPingPongParam::Reflect(TypeBuilder<TweenPingPongParam>& type) {
    // The wait has no curve, as nothing moves during it.
    type.Field("TimeIn", &TweenPingPongParam::TimeIn)
        .Field("CurveIn", &TweenPingPongParam::CurveIn)
        .Field("TimeWaiting", &TweenPingPongParam::TimeWaiting)
        .Field("TimeOut", &TweenPingPongParam::TimeOut)
        .Field("CurveOut", &TweenPingPongParam::CurveOut);
}

}  // namespace Marlo::Utilities
