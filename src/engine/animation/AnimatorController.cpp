/*
 * Reads state machines from content and resolves the names in them, so that layers can play by
 * index. Reading stores names and condition texts; OnLoaded then links the base layer and the
 * others, turning each target into an index and each text into a TransitionCondition. Linking has
 * to wait until everything is read, since a transition may name a state further down. CheckTargets
 * links too, then tries every layer on a real object.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

#include "engine/animation/AnimatorLayer.h"

namespace Engine {

void AnimatorParameter::ReadJson(const Json& json, Reader& reader) {
    // A trigger sets no default of its own, so a newly made parameter keeps 0, which is unset.
    // Booleans become 1 or 0, since an animator stores every parameter as a float.
    isTrigger = json == Json("trigger");
    if (json.IsBool()) {
        defaultValue = json.AsBool() ? 1 : 0;
    } else if (json.IsNumber()) {
        defaultValue = json.AsFloat();
    } else if (!isTrigger) {
        reader.Fail("a parameter is \"trigger\", true, false or a number");
    }
}

void AnimatorTransition::ReadJson(const Json& json, Reader& reader) {
    // "Open" and {"to": "Open"} mean the same: no fade and no exit time.
    if (json.IsString()) {
        to = json.AsString();
    } else {
        TypeOf<AnimatorTransition>().Read(*this, json, reader);
    }
}

void AnimatorTransition::Reflect(TypeBuilder<AnimatorTransition>& type) {
    type.Field("to", &AnimatorTransition::to)
        .Field("fade", &AnimatorTransition::fade)
        .Field("exitTime", &AnimatorTransition::exitTime);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& type) {
    // A state is written as a clip with more fields, so its length, loop, keys and events stand
    // beside its speed and transitions.
    type.Base<AnimationClip>()
        .Field("speed", &AnimatorState::speed)
        .Field("when", &AnimatorState::when)
        .Field("next", &AnimatorState::next)
        .Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorStateMachine::Reflect(TypeBuilder<AnimatorStateMachine>& type) {
    type.Field("states", &AnimatorStateMachine::states).Field("anyState", &AnimatorStateMachine::anyState);
}

const AnimatorStateMachine& AnimatorController::Layer(std::size_t index) const {
    // The base layer is kept apart from the list, so index 1 is the list's item 0. An index past
    // the end throws std::out_of_range.
    return index == 0 ? m_base : m_layers.items.at(index - 1).second;
}

std::string_view AnimatorController::LayerName(std::size_t index) const {
    return index == 0 ? BASE_LAYER : std::string_view(m_layers.items.at(index - 1).first);
}

void AnimatorController::CheckTargets(SceneObject& object) {
    OnLoaded();  // One that is written in place has not had this call yet.
    for (std::size_t index = 0; index < LayerCount(); ++index) {
        // Made only for the checks that its construction brings, and dropped at once.
        const AnimatorLayer bound(*this, static_cast<int>(index), object);
    }
}

void AnimatorController::OnLoaded() {
    Link(m_base);
    for (auto& [name, layer] : m_layers.items) {
        Link(layer);
    }
}

void AnimatorController::Link(AnimatorStateMachine& layer) const {
    // A layer starts in state 0, so there has to be one.
    if (layer.states.items.empty()) {
        throw ContentError("a layer needs a state");
    }
    for (auto& [condition, transition] : layer.anyState.items) {
        Link(transition, condition, layer);
    }
    for (auto& [name, state] : layer.states.items) {
        if (state.speed <= 0) {
            throw ContentError(fmt::format("the speed of \"{}\" must be above 0", name));
        }
        for (auto& [condition, transition] : state.when.items) {
            Link(transition, condition, layer);
        }
        if (state.next) {
            Link(*state.next, {}, layer);
        }
    }
}

void AnimatorController::Link(AnimatorTransition& transition, std::string_view condition,
                              const AnimatorStateMachine& layer) const {
    // Looks only in the transition's own layer, so a state of another layer counts as unknown. The
    // index is a position in the list: if states are replaced or reordered, they must be linked
    // again.
    const std::optional<std::size_t> index = layer.states.IndexOf(transition.to);
    if (!index) {
        throw ContentError(fmt::format("there is no state \"{}\"", transition.to));
    }
    transition.toIndex = *index;
    transition.condition = TransitionCondition(condition, *this);
}

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& type) {
    using Self = AnimatorController;
    // The base layer's lists appear at the top level of the content, so a controller with a single
    // layer needs no "layers". The getters return copies, and the setters replace a whole list
    // without linking it; OnLoaded does that afterwards.
    type.Field("parameters", &Self::m_parameters)
        .Property(
            "states", [](Self& self) { return self.m_base.states; },
            [](Self& self, NamedList<AnimatorState> states) { self.m_base.states = std::move(states); })
        .Property(
            "anyState", [](Self& self) { return self.m_base.anyState; },
            [](Self& self, NamedList<AnimatorTransition> list) { self.m_base.anyState = std::move(list); })
        .Field("layers", &Self::m_layers);
}

REGISTER_TYPE(AnimatorController, Asset);

}  // namespace Engine
