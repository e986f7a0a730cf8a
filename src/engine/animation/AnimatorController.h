#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/TransitionCondition.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// A JSON object whose members keep their order.
template <class T>
struct NamedList {
    std::vector<std::pair<std::string, T>> items;

    std::optional<std::size_t> IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(items, name, &std::pair<std::string, T>::first);
        return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
    }
    void ReadJson(const Json& json, Reader& reader) {
        items.clear();
        for (const auto& member : json.AsObject()) {
            reader.At(member.first,
                      [&] { ReadValue(items.emplace_back(member.first, T()).second, member.second, reader); });
        }
    }
    Json WriteJson(Writer& writer) const {
        Json json = Json::Members();
        for (const auto& [name, item] : items) {
            json.Set(name, WriteValue(item, writer));
        }
        return json;
    }
};

/// Content gives its default, or "trigger".
struct AnimatorParameter {
    float defaultValue = 0;
    bool isTrigger = false;

    void ReadJson(const Json& json, Reader& reader);
    Json WriteJson(Writer&) const { return isTrigger ? Json("trigger") : Json(defaultValue); }
};

/// Content gives the next state's name alone, or these fields.
struct AnimatorTransition {
    std::string to;
    float fade = 0;                 ///< Seconds.
    std::optional<float> exitTime;  ///< The share of the state that must have played first.

    // Worked out by the controller.
    std::size_t toIndex = 0;
    TransitionCondition condition;

    void ReadJson(const Json& json, Reader& reader);
    static void Reflect(TypeBuilder<AnimatorTransition>& type);
};

struct AnimatorState : AnimationClip {
    float speed = 1;
    NamedList<AnimatorTransition> when;      ///< By condition; the first that holds is taken.
    std::optional<AnimatorTransition> next;  ///< Taken when the state has played.
    std::vector<Json> behaviours;            ///< Each animator makes its own `StateBehaviour`s from these.

    static void Reflect(TypeBuilder<AnimatorState>& type);
};

/// One layer's states. It starts in the first.
struct AnimatorStateMachine {
    NamedList<AnimatorState> states;
    NamedList<AnimatorTransition> anyState;  ///< Tried before the current state's own.

    static void Reflect(TypeBuilder<AnimatorStateMachine>& type);
};

/// The parameters, states and clips that an `Animator` plays. It is written in place, or as a file of its own.
class AnimatorController : public Asset {
public:
    static constexpr std::string_view BASE_LAYER = "Base";

    const NamedList<AnimatorParameter>& Parameters() const { return m_parameters; }
    std::size_t LayerCount() const { return 1 + m_layers.items.size(); }
    const AnimatorStateMachine& Layer(std::size_t index) const;
    std::string_view LayerName(std::size_t index) const;

    /// Throws a `ContentError` unless every clip fits the object.
    void CheckTargets(SceneObject& object);
    /// Throws a `ContentError` for a transition that names an unknown state or parameter.
    void OnLoaded() override;

    static void Reflect(TypeBuilder<AnimatorController>& type);

private:
    void Link(AnimatorStateMachine& layer) const;
    void Link(AnimatorTransition& transition, std::string_view condition, const AnimatorStateMachine& layer) const;

    NamedList<AnimatorParameter> m_parameters;
    AnimatorStateMachine m_base;
    NamedList<AnimatorStateMachine> m_layers;  ///< Played after the base layer, so their keys win.
};

}  // namespace Engine
