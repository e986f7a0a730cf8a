#pragma once

#include <optional>

#include "engine/animation/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

enum class TweenKind {
    Move,
    LocalMove,
    AnchoredMove,
    Rotate,
    LocalRotate,
    Scale,
    Fade,  ///< Of a canvas group, or else a graphic, or else a sprite renderer.
    Tint,
    FieldOfView,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
};
REFLECT_ENUM(TweenKind, Move, LocalMove, AnchoredMove, Rotate, LocalRotate, Scale, Fade, Tint, FieldOfView,
             ShakePosition, ShakeRotation, ShakeScale)

/// One tween authored in content. It reads its start value when it first plays, and can be rewound to it.
class TweenAnimation : public Component {
public:
    ContentEvent<> Started;
    ContentEvent<> Completed;

    /// Starts it, or lets it go on. One that has completed stays so until it is rewound or restarted.
    void Play();
    void Pause() { m_tween.Pause(); }
    void Rewind() { m_tween.Rewind(); }
    void Restart();
    void Complete();
    /// Forgets the tween, so that the next `Play` starts from where the target is then.
    void Kill() { m_tween.Kill(); }

    /// Seconds of one loop, without the delay.
    float Duration() const { return m_duration; }
    /// Moves another object than its own. A tween of the former target is killed.
    void SetTarget(SceneObject& target);
    /// Inactive before the first `Play`.
    Tween GetTween() const { return m_tween; }

    static void Reflect(TypeBuilder<TweenAnimation>& type);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { Kill(); }

private:
    void MakeIfMissing();
    Tween MakeMotion(SceneObject& target) const;

    TweenKind m_kind = TweenKind::LocalMove;
    Ref<SceneObject> m_target;  ///< None: its own object.
    Vec3 m_to{0};               ///< The end value; a shake's strength; in x, an alpha or a field of view.
    Color m_color = Color::White();
    float m_duration = 1;
    float m_delay = 0;
    Ease m_ease = Ease::OutQuad;
    std::optional<AnimationCurve> m_curve;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_isRelative = false;
    bool m_isFrom = false;
    bool m_isUnscaled = false;
    bool m_autoPlay = false;
    Tween m_tween;
};

}  // namespace Engine
