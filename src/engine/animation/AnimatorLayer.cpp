/*
 * Runs one state machine of a controller. The constructor binds every state's clip and behaviours
 * to the object, and Step then plays the current state: transitions with conditions come first,
 * then the clip advances, then the update hook runs, and last the state's own follow-up transition
 * is tried. Enter only switches the state and restarts its player; m_isFresh marks that the exit
 * and enter hooks are still owed, and AnnounceChange pays them.
 */
#include "engine/animation/AnimatorLayer.h"

#include <fmt/core.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace Engine {

AnimatorLayer::AnimatorLayer(const AnimatorController& controller, int index, SceneObject& object)
    : m_machine(controller.Layer(index)), m_index(index) {
    const std::string file = controller.ResourcePath().empty() ? "" : controller.ResourcePath() + ": ";
    for (const auto& [name, state] : m_machine.states.items) {
        const std::string place = fmt::format("{}state \"{}\"", file, name);
        const std::string fullPath = fmt::format("{}.{}", controller.LayerName(index), name);
        // One entry per state in the machine's order, so m_current indexes both this list and the
        // machine's items.
        m_states.push_back(
            {Animator::StringToHash(name), Animator::StringToHash(fullPath), ClipPlayer(state, object, place), {}});

        Reader reader(place);
        reader.SetScope(&object, nullptr);
        reader.At("behaviours",
                  [&, json = Json(state.behaviours)] { ReadValue(m_states.back().behaviours, json, reader); });
        // Tell dereferences each behaviour, so null entries must go.
        std::erase(m_states.back().behaviours, nullptr);
    }
    Enter(0);
}

std::optional<std::size_t> AnimatorLayer::FindState(int hash) const {
    const auto found = std::ranges::find_if(m_states, [hash](const BoundState& state) {
        return state.shortNameHash == hash || state.fullPathHash == hash;
    });
    return found == m_states.end() ? std::nullopt : std::optional<std::size_t>(found - m_states.begin());
}

AnimatorStateInfo AnimatorLayer::CurrentInfo() const {
    const BoundState& bound = m_states[m_current];
    const AnimatorState& state = CurrentState();
    const float length = state.Length();
    // Player time is clip time and runs on past the end: 3 seconds into a 2 second clip gives 1.5.
    // A clip without length reads as finished.
    const float normalizedTime = length > 0 ? static_cast<float>(bound.player.Elapsed() / length) : 1;
    return {bound.shortNameHash, bound.fullPathHash, length / state.speed, normalizedTime, state.IsLooping()};
}

void AnimatorLayer::Enter(std::size_t state, float fadeSeconds, float normalizedTime) {
    m_current = state;
    m_isFresh = true;
    // Step feeds the player seconds times speed, so the fade is scaled alike: half a second at
    // speed 2 is 1 second of clip time. CurrentState reads m_current, which must be set before
    // this.
    m_states[state].player.Start(normalizedTime * CurrentState().Length(), fadeSeconds * CurrentState().speed);
}

void AnimatorLayer::Step(Animator& animator, float seconds) {
    // A state that is left before its first step still sets the pose that the next one starts from.
    if (m_isFresh) {
        AnnounceChange(animator);
        m_states[m_current].player.Advance(0);
    }
    // The hooks and clip events above may have disabled the animator or replaced its layers.
    if (!IsPlayedBy(animator)) {
        return;
    }
    FollowConditions(animator.Parameters());
    // A transition taken just now must be announced before the new state's clip advances and fires
    // events.
    AnnounceChange(animator);

    m_states[m_current].player.Advance(seconds * CurrentState().speed);
    // Events and behaviours may enter another state, which then begins in the next frame.
    if (!m_isFresh) {
        // A state that is not fresh has been announced, so the optional holds a value. Refreshing
        // it here lets a later exit hook report the last time reached.
        m_announced->info = CurrentInfo();
        Tell(*m_announced, &StateBehaviour::OnStateUpdate, animator);
    }
    // Without an exit time of its own, this transition waits for the whole clip (1), while those
    // in FollowConditions may go at once (0).
    if (!m_isFresh && CurrentState().next) {
        TryTransition(*CurrentState().next, animator.Parameters(), 1);
    }
}

bool AnimatorLayer::IsPlayedBy(const Animator& animator) const {
    // Compares identity as well as index, since another controller may have a different layer at
    // the same place.
    return animator.IsActiveAndEnabled() && animator.HasLayer(m_index) && animator.Layers()[m_index].get() == this;
}

void AnimatorLayer::FollowConditions(std::vector<float>& parameters) {
    for (const auto& [text, transition] : m_machine.anyState.items) {
        // A flag that stays set must not restart its state in every frame.
        const bool isAllowed = transition.toIndex != m_current || transition.condition.UsesTrigger();
        if (isAllowed && TryTransition(transition, parameters, 0)) {
            return;
        }
    }
    for (const auto& [text, transition] : CurrentState().when.items) {
        if (TryTransition(transition, parameters, 0)) {
            return;
        }
    }
}

bool AnimatorLayer::TryTransition(const AnimatorTransition& transition, std::vector<float>& parameters,
                                  float usualExitTime) {
    // Parameters are used up only once both tests pass, so a transition that still waits for its
    // exit time leaves them untouched.
    if (!transition.condition.Holds(parameters) ||
        !m_states[m_current].player.HasReached(transition.exitTime.value_or(usualExitTime))) {
        return false;
    }
    transition.condition.UseUp(parameters);
    Enter(transition.toIndex, transition.fade);
    return true;
}

void AnimatorLayer::AnnounceChange(Animator& animator) {
    // Cleared before any hook runs, so a hook that calls Enter sets it again and that change is
    // announced later.
    if (!std::exchange(m_isFresh, false)) {
        return;
    }
    const Visit entered{m_current, CurrentInfo()};
    // Empty for the first state, which therefore has no exit to tell. A state entered and left
    // between two announcements hears neither hook.
    if (const std::optional<Visit> left = std::exchange(m_announced, entered)) {
        Tell(*left, &StateBehaviour::OnStateExit, animator);
    }
    Tell(entered, &StateBehaviour::OnStateEnter, animator);
}

void AnimatorLayer::Tell(Visit visit, Hook hook, Animator& animator) {
    for (const auto& behaviour : m_states[visit.state].behaviours) {
        RunLogged(&animator, [&] { std::invoke(hook, *behaviour, animator, visit.info, m_index); });
    }
}

}  // namespace Engine
