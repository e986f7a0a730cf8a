/*
 * Plays animator states by hash and runs callbacks once a state's time has passed. Names are
 * hashed on the way in, and plays go through one guarded call that checks the animator and the
 * state first. The routines combine that call with a wait for the current state's length. They
 * take names, lists and callbacks by value, since a routine can run on after its caller's
 * arguments are gone.
 */
#include "framework/extensions/AnimatorExtensions.h"

namespace Orvin::ExtensionMethods {
namespace {

Routine PlayToEnd(Ref<Animator> animator, int hash, int layer = 0) {
    // Checked here as well as in the play, because without it a missing state would still cost a
    // wait for whatever state is current.
    if (HasState(*animator, hash)) {
        SafePlay(*animator, hash, layer);
        co_await WaitUntilFinished(animator);
    }
}

}  // namespace

bool HasState(const Animator& animator, std::string_view name) {
    return HasState(animator, Animator::StringToHash(name));
}

bool HasState(const Animator& animator, int hash) { return animator.HasState(0, hash); }

void SafePlay(Animator& animator, std::string_view name, int layer, float normalizedTime) {
    SafePlay(animator, Animator::StringToHash(name), layer, normalizedTime);
}

void SafePlay(Animator& animator, int hash, int layer, float normalizedTime) {
    if (animator.IsActiveAndEnabled() && HasState(animator, hash)) {
        animator.Play(hash, layer, normalizedTime);
    }
}

int GetNameHash(const Animator& animator) { return animator.GetCurrentStateInfo().fullPathHash; }

void JumpTo(Animator& animator, float normalizedTime) { SafePlay(animator, GetNameHash(animator), 0, normalizedTime); }

float Length(const Animator& animator) { return animator.GetCurrentStateInfo().length; }

bool IsPlaying(const Animator& animator) { return animator.GetCurrentStateInfo().normalizedTime < 1; }

void PlayAnimation(SceneObject& object, std::string_view name) {
    if (Animator* animator = object.GetComponentInChildren<Animator>()) {
        SafePlay(*animator, name);
    }
}

void RestartAnimation(SceneObject& object) {
    if (Animator* animator = object.GetComponentInChildren<Animator>()) {
        JumpTo(*animator, 0);
    }
}

float AnimatorLength(const SceneObject& object) {
    const Animator* animator = object.GetComponentInChildren<Animator>();
    return animator ? Length(*animator) : 0;
}

Routine WaitUntilFinished(Ref<Animator> animator) {
    // The length is read only after the frame's end, so that it is that of a state started just
    // before. The animator may be gone by then, hence the test.
    co_await EndOfFrame();
    if (animator) {
        co_await Seconds(Length(*animator));
    }
}

Routine Play(Ref<Animator> animator, std::string name, Action callback) {
    // The 0 is a layer: a number before the callback picks the overload with a layer, one after it
    // the overload with a starting point.
    return Play(animator, std::move(name), 0, std::move(callback));
}

Routine Play(Ref<Animator> animator, std::string name, Action callback, float jumpTo) {
    if (HasState(*animator, name)) {
        SafePlay(*animator, name, 0, jumpTo);
        co_await EndOfFrame();
        // A state of 2 seconds entered at 0.25 leaves 2 * 0.75 = 1.5 seconds. With a start of 1 or
        // more nothing is left, and the callback follows without this wait.
        if (const float rest = Length(*animator) * (1 - jumpTo); rest > 0) {
            co_await Seconds(rest);
        }
    }
    callback();
}

Routine Play(Ref<Animator> animator, std::string name, int layer, Action callback) {
    co_await PlayToEnd(animator, Animator::StringToHash(name), layer);
    callback();
}

Routine AppendCallback(Ref<Animator> animator, Action callback) {
    co_await WaitUntilFinished(animator);
    callback();
}

Routine AppendCallback(Ref<Animator>, float delay, Action callback) {
    co_await Seconds(delay);
    callback();
}

Routine PlayAndResume(Ref<Animator> animator, std::string name, Action callback) {
    // Has to be read before the play, which replaces the current state.
    const int earlier = GetNameHash(*animator);
    co_await PlayToEnd(animator, Animator::StringToHash(name));
    // The earlier state starts from its beginning, and the callback does not wait for it to end.
    SafePlay(*animator, earlier);
    callback();
}

Routine Restart(Ref<Animator> animator, std::string state, Action callback) {
    SafePlay(*animator, state);
    co_await AppendCallback(animator, callback);
}

Routine Restart(Ref<Animator> animator, Action callback) {
    // Without an animator the callback still runs, once the frame has ended.
    if (animator) {
        JumpTo(*animator, 0);
    }
    co_await AppendCallback(animator, callback);
}

Routine RestartAnimation(Ref<SceneObject> object, Action callback) {
    if (Animator* animator = object->GetComponentInChildren<Animator>()) {
        co_await Restart(animator, callback);
    }
    co_await NextFrame();
}

Routine PlaySequence(Ref<Animator> animator, std::vector<std::string> names, Action callback) {
    std::vector<int> hashes;
    std::ranges::transform(names, std::back_inserter(hashes), Animator::StringToHash);
    return PlaySequence(animator, std::move(hashes), std::move(callback));
}

Routine PlaySequence(Ref<Animator> animator, std::vector<int> hashes, Action callback) {
    for (const int hash : hashes) {
        co_await PlayToEnd(animator, hash);
    }
    callback();
    co_await NextFrame();
}

void PlayAndReturn(Animator& animator, Component& instance, std::string_view name) {
    if (!animator.GetCurrentStateInfo().IsName(name)) {
        // Both hashes are taken before the routine plays anything, so the second is the state to
        // come back to: during "Idle", a call for "Wave" plays Wave and then Idle.
        instance.StartRoutine(
            PlaySequence(&animator, std::vector{Animator::StringToHash(name), GetNameHash(animator)}));
    }
}

void PlaySequence(Animator& animator, Component& instance, std::vector<std::string> names) {
    instance.StartRoutine(PlaySequence(&animator, std::move(names)));
}

}  // namespace Orvin::ExtensionMethods
