/*
 * Plays animator states as routines and tracks them in `m_isPlaying`. Each request first passes
 * `CheckAnimator`; then `Begin` sets the flag and wraps the caller's callback, and the wrapped one
 * goes to the routine to clear the flag at the end.
 */
#include "framework/widgets/AnimatorBehaviour.h"

#include "framework/extensions/AnimatorExtensions.h"

namespace Orvin {

REGISTER_TYPE(AnimatorBehaviour, BaseBehaviour);

void AnimatorBehaviour::Restart(Action callback) {
    if (CheckAnimator(callback)) {
        StartRoutine(ExtensionMethods::Restart(m_animator, Begin(callback)));
    }
}

void AnimatorBehaviour::Restart(std::string state, Action callback) {
    if (CheckAnimator(callback)) {
        m_state = std::move(state);
        StartRoutine(ExtensionMethods::Restart(m_animator, m_state, Begin(callback)));
    }
}

void AnimatorBehaviour::Play(std::string state, Action callback) {
    // The flag is already true on creation, so a `Play` that comes before the first playback has
    // ended is dropped. `m_state` then keeps its old name.
    if (CheckAnimator(callback) && !m_isPlaying) {
        m_state = std::move(state);
        StartRoutine(ExtensionMethods::Play(m_animator, m_state, Begin(callback)));
    }
}

void AnimatorBehaviour::OnCreate() {
    BaseBehaviour::OnCreate();
    // The one place where the animator is looked up; one that is added later is not noticed.
    m_animator = GetComponentInChildren<Animator>();
}

bool AnimatorBehaviour::CheckAnimator(const Action& callback) const {
    if (!m_animator) {
        Log::Warning("No animator attach this object.");
        // Runs before the request returns, so a caller that waits for the end is not left hanging.
        callback();
    }
    return m_animator;
}

Action AnimatorBehaviour::Begin(Action callback) {
    m_isPlaying = true;
    return {this, [this, callback] {
                // Cleared before the callback runs, so that the callback can itself call `Play`
                // without being dropped.
                m_isPlaying = false;
                callback();
            }};
}

}  // namespace Orvin
