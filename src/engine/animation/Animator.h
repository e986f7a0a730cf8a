#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/StateBehaviour.h"

namespace Engine {

class AnimatorController;
class AnimatorLayer;

/// Plays the states of a controller on its object and those below; `docs/authoring.md` has the format.
///
/// Disabling it pauses it. Deactivating its object sends it back to its first states and its parameters'
/// defaults, unless content says "keepState". What is set while it is inactive takes effect on activation.
class Animator : public Animated {
public:
    /// Stands for the first layer that has the state.
    static constexpr int ANY_LAYER = -1;

    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& Controller() const { return m_controller.asset; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Transitions see these in the frame's animator step. An unknown name logs a warning.
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Starts a state, also the current one, from a share of its length. A hash is of the name or the full
    /// path. An unknown state logs a warning.
    void Play(std::string_view state, int layer = ANY_LAYER, float normalizedTime = 0);
    void Play(int stateHash, int layer = ANY_LAYER, float normalizedTime = 0);
    /// The same, blending over from the present pose in `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = ANY_LAYER, float normalizedTime = 0);
    void CrossFade(int stateHash, float seconds, int layer = ANY_LAYER, float normalizedTime = 0);

    int LayerCount() const;
    bool HasState(int layer, int stateHash) const;
    /// All zero for a layer that does not exist.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    std::string CurrentStateName(int layer = 0) const;

    static void Reflect(TypeBuilder<Animator>& type);

protected:
    void OnDisable() override;

private:
    friend class AnimatorLayer;

    void Animate() override;
    /// Makes the layers on first need, since a parent's create hook may come before this component's.
    const std::vector<std::shared_ptr<AnimatorLayer>>& Layers() const;
    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    bool TryEnter(int stateHash, float fadeSeconds, int layer, float normalizedTime);
    /// None, with a warning, for an unknown name.
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::vector<float>& Parameters();

    AnimationSource<AnimatorController> m_controller;
    float m_speed = 1;
    bool m_isUnscaled = false;
    bool m_keepState = false;
    std::vector<float> m_parameters;  ///< In the controller's order; empty while all have their defaults.
    mutable bool m_isBound = false;
    mutable std::vector<std::shared_ptr<AnimatorLayer>> m_layers;
};

}  // namespace Engine
