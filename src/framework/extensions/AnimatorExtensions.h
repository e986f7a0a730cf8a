#pragma once

#include "engine/animation/Animator.h"
#include "framework/Orvin.h"

/// The toolbox's functions for animators. They look at layer 0, and tell a state's end by its length alone.
namespace Orvin::ExtensionMethods {

bool HasState(const Animator& animator, std::string_view name);
bool HasState(const Animator& animator, int hash);
/// Plays the state if the animator is running and has it.
void SafePlay(Animator& animator, std::string_view name, int layer = 0, float normalizedTime = 0);
void SafePlay(Animator& animator, int hash, int layer = 0, float normalizedTime = 0);
/// The full-path hash of the current state.
int GetNameHash(const Animator& animator);
void JumpTo(Animator& animator, float normalizedTime);
/// Of the current state, in seconds.
float Length(const Animator& animator);
bool IsPlaying(const Animator& animator);

// These use the first animator on or below the object, and do nothing without one.
void PlayAnimation(SceneObject& object, std::string_view name);
void RestartAnimation(SceneObject& object);
float AnimatorLength(const SceneObject& object);

// Routines for the caller to start. A state that the animator does not have is skipped at once.
Routine WaitUntilFinished(Ref<Animator> animator);
Routine Play(Ref<Animator> animator, std::string name, Action callback);
/// From `jumpTo`, a share of the state's length.
Routine Play(Ref<Animator> animator, std::string name, Action callback, float jumpTo);
Routine Play(Ref<Animator> animator, std::string name, int layer, Action callback);
Routine AppendCallback(Ref<Animator> animator, Action callback = {});
Routine AppendCallback(Ref<Animator> animator, float delay, Action callback = {});
/// Plays the state, and then starts the one that was current again.
Routine PlayAndResume(Ref<Animator> animator, std::string name, Action callback = {});
Routine Restart(Ref<Animator> animator, std::string state, Action callback = {});
Routine Restart(Ref<Animator> animator, Action callback);
/// Never calls back without an animator.
Routine RestartAnimation(Ref<SceneObject> object, Action callback);
Routine PlaySequence(Ref<Animator> animator, std::vector<std::string> names, Action callback = {});
Routine PlaySequence(Ref<Animator> animator, std::vector<int> hashes, Action callback = {});

// These start their routine on `instance`.
/// Plays the state and then the one that is current now, unless they are the same.
void PlayAndReturn(Animator& animator, Component& instance, std::string_view name);
void PlaySequence(Animator& animator, Component& instance, std::vector<std::string> names);

template <NamedEnum T>
void PlayAndReturn(Animator& animator, Component& instance, T state) {
    PlayAndReturn(animator, instance, EnumName(state));
}

template <NamedEnum T>
void PlaySequence(Animator& animator, Component& instance, const std::vector<T>& states) {
    std::vector<std::string> names;
    std::ranges::transform(states, std::back_inserter(names), EnumName<T>);
    PlaySequence(animator, instance, std::move(names));
}

}  // namespace Orvin::ExtensionMethods
