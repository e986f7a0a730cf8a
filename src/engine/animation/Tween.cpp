/*
 * Implements the tween handle, which owns nothing and finds its node in the TweenSystem anew on
 * every call. Setters and controls go through Edit, which changes the node if there is one and
 * returns a copy of the handle for chaining. The queries read the node directly and fall back to
 * false or 0. Since no node pointer is kept between calls, a callback that ends the tween leaves
 * later calls without effect.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenSystem.h"

namespace Engine {

// An empty handle does not even ask for the system. Null also comes back when there is no system,
// so callers must check.
TweenNode* Tween::Node() const {
    TweenSystem* system = m_serial != 0 ? Runtime::ExistingService<TweenSystem>() : nullptr;
    return system ? system->Find(*this) : nullptr;
}

template <class Change>
Tween Tween::Edit(Change change) const {
    const Tween tween = *this;  // A callback may destroy whatever holds this handle.
    if (TweenNode* node = Node()) {
        change(*node);
    }
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenNode& node) {
        node.settings.ease = ease;
        // Drops a curve set earlier, so that the ease set last is the one that counts.
        node.settings.curve.reset();
    });
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    return Edit([&](TweenNode& node) { node.settings.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay becomes 0.
    return Edit([&](TweenNode& node) { node.settings.delay = std::max(0.f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](TweenNode& node) {
        node.settings.loops = count;
        node.settings.looping = type;
    });
}

Tween Tween::SetRelative(bool isRelative) const {
    return Edit([&](TweenNode& node) { node.settings.isRelative = isRelative; });
}

Tween Tween::SetSpeedBased(bool isSpeedBased) const {
    return Edit([&](TweenNode& node) { node.settings.isSpeedBased = isSpeedBased; });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return Edit([&](TweenNode& node) { node.settings.isUnscaled = isUnscaled; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return Edit([&](TweenNode& node) { node.settings.autoKill = autoKill; });
}

Tween Tween::SetTarget(const Object& target) const {
    return Edit([&](TweenNode& node) { node.settings.owner = &target; });
}

Tween Tween::OnStart(Action callback) const {
    return Edit([&](TweenNode& node) { node.settings.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return Edit([&](TweenNode& node) { node.settings.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return Edit([&](TweenNode& node) { node.settings.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Action callback) const {
    return Edit([&](TweenNode& node) { node.settings.onKill = std::move(callback); });
}

Tween Tween::From() const {
    return Edit([](TweenNode& node) { node.PlayFromEnd(); });
}

Tween Tween::Play() const {
    return Edit([](TweenNode& node) { node.SetPaused(false); });
}

Tween Tween::Pause() const {
    return Edit([](TweenNode& node) { node.SetPaused(true); });
}

void Tween::Rewind() const {
    // Pauses first, so that the tween does not run on from its start. Edit then works on the copy
    // that Pause returned.
    Pause().Edit([](TweenNode& node) { node.Rewind(); });
}

void Tween::Restart() const {
    // Rewind leaves the tween paused, so Play has to follow.
    Rewind();
    Play();
}

void Tween::Complete() const {
    Edit([](TweenNode& node) { node.Complete(); });
}

void Tween::Kill(bool complete) const {
    // A copy, because the callbacks may give this very handle another tween.
    const Tween tween = *this;
    // Completing may already end the tween, and then the Kill below finds no node and does
    // nothing. With auto-kill off, that Kill is what ends it.
    if (complete) {
        tween.Complete();
    }
    tween.Edit([](TweenNode& node) { node.Kill(); });
}

bool Tween::IsActive() const { return Node() != nullptr; }

// IsActive comes first because Node may be null. An inactive tween is thus neither playing nor
// complete, though IsDone reports it as done.
bool Tween::IsPlaying() const { return IsActive() && Node()->IsPlaying(); }

bool Tween::IsComplete() const { return IsActive() && Node()->IsComplete(); }

// A result of 0 may mean an inactive handle as well as a tween without length. Delay and Elapsed
// share this, and IsActive tells the two apart.
float Tween::Duration(bool includeLoops) const {
    if (!IsActive()) {
        return 0;
    }
    return includeLoops ? Node()->TotalDuration() : Node()->LoopDuration();
}

float Tween::Delay() const { return IsActive() ? Node()->settings.delay : 0; }

float Tween::Elapsed() const { return IsActive() ? Node()->Elapsed() : 0; }

}  // namespace Engine
