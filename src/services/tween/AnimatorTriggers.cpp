/*
 * Three small components through which operations published by name reach an animator. Two of them
 * set a value, an integer or a trigger on it when called, and AnimatorTrigger can also raise an
 * action that carries its key. AnimatorParamTrigger looks up its animator on its own object in
 * OnCreate, while the other two take theirs from a reflected field.
 */
#include "services/tween/AnimatorTriggers.h"

#include "engine/animation/Animator.h"
#include "services/events/ActionEvent.h"

namespace Marlo::Common {

REGISTER_TYPE(AnimatorParamTrigger, Component);

void AnimatorParamTrigger::Reflect(TypeBuilder<AnimatorParamTrigger>& type) {
    type.Field("ParameterName", &AnimatorParamTrigger::ParameterName)
        .Operation("SetFloat", &AnimatorParamTrigger::SetFloat)
        .Operation("SetBool", &AnimatorParamTrigger::SetBool)
        .Operation("Test", &AnimatorParamTrigger::Test);
}

// Setter calls that come before this are dropped, not kept for later.
void AnimatorParamTrigger::OnCreate() { m_animator = GetComponent<Animator>(); }

void AnimatorParamTrigger::SetFloat(float value) {
    if (m_animator) {
        m_animator->SetFloat(ParameterName, value);
    }
}

void AnimatorParamTrigger::SetBool(bool value) {
    if (m_animator) {
        m_animator->SetBool(ParameterName, value);
    }
}

// Goes through SetFloat, so it writes to whatever ParameterName holds at that moment.
void AnimatorParamTrigger::Test() {
    constexpr float TEST_VALUE = -1.1f;
    SetFloat(TEST_VALUE);
}

REGISTER_TYPE(AnimatorRandomTrigger, Component);

void AnimatorRandomTrigger::Reflect(TypeBuilder<AnimatorRandomTrigger>& type) {
    type.Field("m_min", &AnimatorRandomTrigger::m_min)
        .Field("m_max", &AnimatorRandomTrigger::m_max)
        .Field("m_animator", &AnimatorRandomTrigger::m_animator)
        .Field("m_paramaterName", &AnimatorRandomTrigger::m_paramaterName)
        .Operation("SetAnimatorTrigger", &AnimatorRandomTrigger::SetAnimatorTrigger);
}

void AnimatorRandomTrigger::SetAnimatorTrigger() {
    // The upper bound is left out: 0 and 3 give 0, 1 or 2.
    m_animator->SetInteger(m_paramaterName, Random::Range(m_min, m_max));
}

REGISTER_TYPE(AnimatorTrigger, Component);

void AnimatorTrigger::Reflect(TypeBuilder<AnimatorTrigger>& type) {
    type.Field("m_animator", &AnimatorTrigger::m_animator)
        .Field("m_param", &AnimatorTrigger::m_param)
        .Field("m_key", &AnimatorTrigger::m_key)
        .Operation("Play", &AnimatorTrigger::Play)
        .Operation("Transfer_End", &AnimatorTrigger::Transfer_End);
}

void AnimatorTrigger::Play() {
    if (m_animator) {
        m_animator->SetTrigger(m_param);
    }
}

// Play doesn't lead here by itself; this has to be called separately. An empty key means that no
// transfer hangs on the animation, so nothing is raised.
void AnimatorTrigger::Transfer_End() {
    if (!m_key.empty()) {
        RaiseAction(ActionType::Transfer_End, m_key);
    }
}

}  // namespace Marlo::Common
