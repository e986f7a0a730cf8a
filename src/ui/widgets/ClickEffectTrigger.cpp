/*
 * Shrinks the object on a press and returns it to size on a release, starting a tween first and
 * then invoking the matching content event. A shared Param supplies scale, times and curves when
 * it is set; without one the class constants do. DefaultScale, read from the transform in
 * OnCreate, is the size that either branch of the release goes back to.
 */
#include "ui/widgets/ClickEffectTrigger.h"

#include "engine/animation/Tweens.h"
#include "engine/input/PointerEventData.h"

namespace Marlo::UI {

REGISTER_TYPE(ClickEffectParam, Component);

void ClickEffectParam::Reflect(TypeBuilder<ClickEffectParam>& type) {
    type.Field("DownParam", &ClickEffectParam::DownParam)
        .Field("UpParam", &ClickEffectParam::UpParam)
        .Field("Scale", &ClickEffectParam::Scale);
}

REGISTER_TYPE(ClickEffectTrigger, Component);

void ClickEffectTrigger::Reflect(TypeBuilder<ClickEffectTrigger>& type) {
    type.Field("Param", &ClickEffectTrigger::Param)
        .Field("PointerClickEvent", &ClickEffectTrigger::PointerClickEvent)
        .Field("PointerDownEvent", &ClickEffectTrigger::PointerDownEvent)
        .Field("PointerUpEvent", &ClickEffectTrigger::PointerUpEvent);
}

void ClickEffectTrigger::OnPointerDown(const PointerEventData&) {
    if (Param) {
        // Only x and y shrink, in proportion to the resting scale: a DefaultScale of (2, 2, 1)
        // with Scale 0.9 gives (1.8, 1.8, 1).
        Tweens::Scale(GetTransform(), DefaultScale * Vec3(Param->Scale, Param->Scale, 1), Param->DownParam.Time)
            .SetEase(Param->DownParam.Curve);
    } else {
        Tweens::Scale(GetTransform(), Vec3(SCALE), TIME).SetEase(CURVE);
    }
    PointerDownEvent.Invoke();
}

void ClickEffectTrigger::OnPointerUp(const PointerEventData&) {
    if (Param) {
        Tweens::Scale(GetTransform(), DefaultScale, Param->UpParam.Time).SetEase(Param->UpParam.Curve);
    } else {
        Tweens::Scale(GetTransform(), DefaultScale, TIME).SetEase(CURVE);
    }
    PointerUpEvent.Invoke();
}

}  // namespace Marlo::UI
