#pragma once

#include "engine/animation/Ease.h"
#include "engine/input/PointerHandlers.h"
#include "services/input/CursorHover.h"
#include "services/tween/TweenParam.h"

namespace Marlo::UI {

/// How far and how fast the controls that share it shrink under a finger.
class ClickEffectParam : public Component {
public:
    TweenParamNoDelay DownParam;
    TweenParamNoDelay UpParam;
    float Scale = 0.9f;

    static void Reflect(TypeBuilder<ClickEffectParam>& type);
};

/// Makes its object shrink while it is held, and offers the pointer's events to content.
class ClickEffectTrigger : public Component,
                           public ICursorHoverable,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    // What is used without a `Param`.
    static constexpr float SCALE = 0.9f;
    static constexpr float TIME = 0.1f;
    static constexpr Ease CURVE = Ease::Linear;

    Ref<ClickEffectParam> Param;
    Vec3 DefaultScale{1};
    ContentEvent<> PointerClickEvent;
    ContentEvent<> PointerDownEvent;
    ContentEvent<> PointerUpEvent;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override { PointerClickEvent.Invoke(); }
    HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType::NotebookPointItem; }

    static void Reflect(TypeBuilder<ClickEffectTrigger>& type);

protected:
    void OnCreate() override { DefaultScale = GetTransform().LocalScale(); }
};

}  // namespace Marlo::UI
