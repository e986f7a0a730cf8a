/*
 * Small engine components that each act from a single callback and share no state: one turns a
 * camera, one scatters the starting points of an animation, and one changes an input setting once
 * at its start.
 */
#include "game/SmallComponents.h"

#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Marlo {

REGISTER_TYPE(AutoRotation, Component);

void AutoRotation::OnCreate() { m_camera = GetComponent<Camera>(); }

void AutoRotation::OnUpdate() {
    // Each press flips the flag. Stopping midway keeps m_current, so the next press finishes the
    // rest of the turn.
    AutoRotion ^= Input::TypedText() == "r" || Input::TypedText() == "R";
    if (!AutoRotion) {
        return;
    }
    const float direction = IsClockwise ? -1.f : 1.f;
    const float remaining = std::abs(direction * m_target - m_current);
    // The last step is cut to what remains. With an Offset of 100 the turns are 100, 100, 100 and
    // 60; then the flag goes off and m_current returns to 0.
    const float turn = direction * std::min(Offset, remaining);
    m_camera->GetTransform().Rotate(UP * turn);
    AutoRotion = Offset < remaining;
    m_current = AutoRotion ? m_current + turn : 0;
}

void AutoRotation::Reflect(TypeBuilder<AutoRotation>& type) {
    type.Field("Offset", &AutoRotation::Offset)
        .Field("AutoRotion", &AutoRotation::AutoRotion)
        .Field("IsClockwise", &AutoRotation::IsClockwise);
}

REGISTER_TYPE(RandomStartAnim, StateBehaviour);

void RandomStartAnim::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    const float time = std::fmod(state.normalizedTime, 1.f);
    // A fraction below the last one, such as 0.02 after 0.98, means a new pass. The initial 1
    // makes the first update count as one too.
    if (time < std::exchange(m_normalizedTime, time)) {
        const float start = Random::Range(RandomMinMax.x, RandomMinMax.y);
        Log::Info("{}", start);
        animator.CrossFade(state.fullPathHash, 0, layer, start);
    }
}

void RandomStartAnim::Reflect(TypeBuilder<RandomStartAnim>& type) {
    type.Field("RandomMinMax", &RandomStartAnim::RandomMinMax);
}

REGISTER_TYPE(DisableSimulateMouseAsTouch, Component);

void DisableSimulateMouseAsTouch::OnStart() { Input::SetSimulateMouseWithTouches(false); }

}  // namespace Marlo
