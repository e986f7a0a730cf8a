#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateBehaviour.h"

namespace Engine {

/// One layer of a controller as one animator plays it. The controller must outlive it.
class AnimatorLayer {
public:
    /// Throws a `ContentError` when a clip does not fit the object.
    AnimatorLayer(const AnimatorController& controller, int index, SceneObject& object);

    /// By the hash of its name or its full path.
    std::optional<std::size_t> FindState(int hash) const;
    AnimatorStateInfo CurrentInfo() const;
    const std::string& CurrentName() const { return m_machine.states.items[m_current].first; }

    /// It reads as current at once; its pose, events and behaviours follow in the next `Step`.
    void Enter(std::size_t state, float fadeSeconds = 0, float normalizedTime = 0);
    void Step(Animator& animator, float seconds);

private:
    struct BoundState {
        int shortNameHash;
        int fullPathHash;
        ClipPlayer player;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };
    struct Visit {
        std::size_t state;
        AnimatorStateInfo info;
    };
    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    const AnimatorState& CurrentState() const { return m_machine.states.items[m_current].second; }
    /// False once an event has stopped the animator or given it another controller.
    bool IsPlayedBy(const Animator& animator) const;
    void FollowConditions(std::vector<float>& parameters);
    bool TryTransition(const AnimatorTransition& transition, std::vector<float>& parameters, float usualExitTime);
    void AnnounceChange(Animator& animator);
    void Tell(Visit visit, Hook hook, Animator& animator);

    const AnimatorStateMachine& m_machine;
    int m_index;
    std::vector<BoundState> m_states;
    std::size_t m_current = 0;
    bool m_isFresh = true;             ///< The current state has not had a step yet.
    std::optional<Visit> m_announced;  ///< The state whose behaviours have heard its enter and not its exit.
};

}  // namespace Engine
