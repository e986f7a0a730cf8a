#pragma once

#include <utility>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Marlo::UI {

/// A colour over the whole screen, which can catch one click. Its fades know nothing of each other: each runs to its
/// end and calls back.
class MaskHandler : public Component, public IPointerClickHandler {
public:
    bool IsActive() const;
    float Alpha() const;

    /// At once. `onClick` replaces the callback of the next click.
    void OnColor(bool isShow, Color color, Action onClick = {});
    void OnBlack(bool isShow) { OnColor(isShow, Color::Black()); }

    // Showing starts from the present alpha, and hiding always from the full colour.
    void OnEaseColor(bool isShow, Color color, float time, float delay, Ease ease, Action onCompleted = {});
    void OnEaseBlack(bool isShow, float time, float delay, Ease ease, Action onCompleted = {});
    void OnEaseWhite(bool isShow, float time, float delay, Ease ease, Action onCompleted = {});
    /// A curve without keys is linear.
    void OnCurveColor(bool isShow, Color color, float time, float delay, const AnimationCurve& curve,
                      Action onCompleted = {});
    void OnCurveBlack(bool isShow, float time, float delay, const AnimationCurve& curve, Action onCompleted = {});

    void OnPointerClick(const PointerEventData&) override { std::exchange(m_fnPointerClick, {})(); }

    static void Reflect(TypeBuilder<MaskHandler>& type);

private:
    /// An empty handle when it has completed at once.
    Tween Fade(bool isShow, Color color, float time, float delay, Action onCompleted);

    Ref<Image> m_mask;
    Action m_fnPointerClick;
};

}  // namespace Marlo::UI
