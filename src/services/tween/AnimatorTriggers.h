#pragma once

#include <string>

#include "services/Marlo.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Marlo::Common {

/// Lets controls and animation events set one parameter of the animator on its object.
class AnimatorParamTrigger : public Component {
public:
    std::string ParameterName;

    void SetFloat(float value);
    void SetBool(bool value);
    void Test();

    static void Reflect(TypeBuilder<AnimatorParamTrigger>& type);

protected:
    void OnCreate() override;

private:
    Ref<Animator> m_animator;  ///< Without one, the setters do nothing.
};

/// Sets an integer parameter to a random number from `m_min` up to, but without, `m_max`.
class AnimatorRandomTrigger : public Component {
public:
    void SetAnimatorTrigger();

    static void Reflect(TypeBuilder<AnimatorRandomTrigger>& type);

private:
    int m_min = 0;
    int m_max = 0;
    Ref<Animator> m_animator;
    std::string m_paramaterName;
};

/// Plays an NPC's or a memory's animation, which may end a flow transfer.
class AnimatorTrigger : public Component {
public:
    void Play();
    /// For the animation's last event.
    void Transfer_End();

    static void Reflect(TypeBuilder<AnimatorTrigger>& type);

private:
    Ref<Animator> m_animator;
    std::string m_param;  ///< A trigger of the animator.
    std::string m_key;    ///< Of the transfer.
};

}  // namespace Marlo::Common
