/*
 * Lets content set up a single tween and play it through a component. The tween is made lazily:
 * Play, Restart and Complete first call MakeIfMissing, which builds the motion with MakeMotion and
 * then applies the authored settings. One handle, m_tween, is kept and reused until it is killed,
 * so changed settings take effect only in the next tween made. SetTarget and destruction of the
 * component kill it.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Makes the tween for the first of the listed components that the object has.
template <class First, class... Others, class Make>
Tween ForComponent(SceneObject& object, Make make) {
    // The order of the template arguments is the order of preference: an object with both a
    // Graphic and a SpriteRenderer has its Graphic faded.
    if (First* component = object.GetComponent<First>()) {
        return make(*component);
    }
    // Ends the recursion at compile time, as there is no version for an empty list of components.
    if constexpr (sizeof...(Others) > 0) {
        return ForComponent<Others...>(object, make);
    } else {
        Log::Error("{} has no component for this kind of tween", object.FullPath());
        // An empty wait stands in for the motion, so that the caller still gets a tween to
        // configure and play.
        return Tweens::Wait(0);
    }
}

}  // namespace

void TweenAnimation::Play() {
    MakeIfMissing();
    m_tween.Play();
}

void TweenAnimation::Restart() {
    MakeIfMissing();
    m_tween.Restart();
}

void TweenAnimation::Complete() {
    MakeIfMissing();
    m_tween.Complete();
}

void TweenAnimation::SetTarget(SceneObject& target) {
    // Setting the same target again leaves a running tween alone.
    if (m_target != &target) {
        Kill();
        m_target = &target;
    }
}

void TweenAnimation::OnCreate() {
    // The target must stand at the far end from the first frame on.
    if (m_isFrom) {
        // The new tween is paused, so it takes up its far end here but moves only once played.
        MakeIfMissing();
    }
}

void TweenAnimation::OnStart() {
    if (m_autoPlay) {
        Play();
    }
}

void TweenAnimation::MakeIfMissing() {
    // Covers a tween never made as well as one killed since. A completed one is still active,
    // because auto-kill is off, and is kept.
    if (m_tween.IsActive()) {
        return;
    }
    // Tying the tween to this component ends it along with the component. Keeping it after
    // completion lets Rewind and Restart work on it. The closing Pause stops it from starting by
    // itself at the next tween update.
    m_tween = MakeMotion(m_target ? *m_target : Owner())
                  .SetTarget(*this)
                  .SetAutoKill(false)
                  .SetDelay(m_delay)
                  .SetEase(m_ease)
                  .SetLoops(m_loops, m_loopType)
                  .SetRelative(m_isRelative)
                  .SetUnscaled(m_isUnscaled)
                  .OnStart({this, [this] { Started.Invoke(); }})
                  .OnComplete({this, [this] { Completed.Invoke(); }})
                  .Pause();
    // Must follow the chain above, whose SetEase with a plain ease would drop the curve.
    if (m_curve) {
        m_tween.SetEase(*m_curve);
    }
    // From jumps at once, so it comes after the settings, isRelative among them.
    if (m_isFrom) {
        m_tween.From();
    }
}

// Gives just the motion and its duration; delay, loops and the rest are left to MakeIfMissing.
Tween TweenAnimation::MakeMotion(SceneObject& target) const {
    Transform& transform = target.GetTransform();
    // Used only by the three shake kinds. What is not named here keeps the defaults of Shake.
    const Shake shake{.duration = m_duration, .strength = m_to};
    switch (m_kind) {
        case TweenKind::Move:
            return Tweens::Move(transform, m_to, m_duration);
        case TweenKind::LocalMove:
            return Tweens::LocalMove(transform, m_to, m_duration);
        case TweenKind::AnchoredMove:
            return Tweens::AnchoredMove(transform, m_to, m_duration);
        case TweenKind::Rotate:
            return Tweens::Rotate(transform, m_to, m_duration);
        case TweenKind::LocalRotate:
            return Tweens::LocalRotate(transform, m_to, m_duration);
        // For example, [2, 2] arrives as (2, 2, 0) and scales to (2, 2, 1). A relative scale keeps
        // its 0, which adds nothing to the depth. An absolute z of 0 cannot be authored.
        case TweenKind::Scale:
            // A flat scale written as [x, y] must not squash the depth, which would make it impossible to hit.
            return Tweens::Scale(transform, Vec3(Vec2(m_to), m_to.z == 0 && !m_isRelative ? 1 : m_to.z), m_duration);
        case TweenKind::Fade:
            // The lambda takes auto because each listed component has its own type, and Fade is
            // chosen for that type.
            return ForComponent<CanvasGroup, Graphic, SpriteRenderer>(
                target, [this](auto& faded) { return Tweens::Fade(faded, m_to.x, m_duration); });
        case TweenKind::Tint:
            return ForComponent<Graphic, SpriteRenderer>(
                target, [this](auto& tinted) { return Tweens::Tint(tinted, m_color, m_duration); });
        case TweenKind::FieldOfView:
            return ForComponent<Camera>(
                target, [this](Camera& camera) { return Tweens::FieldOfView(camera, m_to.x, m_duration); });
        case TweenKind::ShakePosition:
            return Tweens::ShakePosition(transform, shake);
        case TweenKind::ShakeRotation:
            return Tweens::ShakeRotation(transform, shake);
        case TweenKind::ShakeScale:
            return Tweens::ShakeScale(transform, shake);
    }
    // Reached only if the kind matches no case. Without a default label, compilers can warn when a
    // new kind is not handled above.
    return Tweens::Wait(m_duration);
}

// A new setting needs a line here to be reflected. Of the operations, Play, Restart and Complete
// make a missing tween, while Pause, Rewind and Kill then do nothing.
void TweenAnimation::Reflect(TypeBuilder<TweenAnimation>& type) {
    type.Field("kind", &TweenAnimation::m_kind)
        .Field("target", &TweenAnimation::m_target)
        .Field("to", &TweenAnimation::m_to)
        .Field("color", &TweenAnimation::m_color)
        .Field("duration", &TweenAnimation::m_duration)
        .Field("delay", &TweenAnimation::m_delay)
        .Field("ease", &TweenAnimation::m_ease)
        .Field("curve", &TweenAnimation::m_curve)
        .Field("loops", &TweenAnimation::m_loops)
        .Field("loopType", &TweenAnimation::m_loopType)
        .Field("isRelative", &TweenAnimation::m_isRelative)
        .Field("isFrom", &TweenAnimation::m_isFrom)
        .Field("isUnscaled", &TweenAnimation::m_isUnscaled)
        .Field("autoPlay", &TweenAnimation::m_autoPlay)
        .Field("started", &TweenAnimation::Started)
        .Field("completed", &TweenAnimation::Completed)
        .Operation("Play", &TweenAnimation::Play)
        .Operation("Pause", &TweenAnimation::Pause)
        .Operation("Rewind", &TweenAnimation::Rewind)
        .Operation("Restart", &TweenAnimation::Restart)
        .Operation("Complete", &TweenAnimation::Complete)
        .Operation("Kill", &TweenAnimation::Kill);
}

REGISTER_TYPE(TweenAnimation, Component);

}  // namespace Engine
