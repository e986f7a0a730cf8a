/*
 * Reads the gyroscope once per tick and lets the motion behaviours turn it into motion events. The
 * handler's own flag stops the whole pass, and SetMotionEnabled keeps the behaviours' enabled
 * state in step with it.
 */
#include "services/input/MotionHandler.h"

#include "engine/input/Input.h"
#include "services/events/DomainEvents.h"
#include "services/events/UpdateManager.h"
#include "services/input/InputEvents.h"

namespace Marlo::Inputs {

REGISTER_TYPE(MotionBehaviour, Component);
REGISTER_TYPE(RotateBehaviour, MotionBehaviour);

void RotateBehaviour::OnGyroUpdate(Quat) {
    if (IsEnabled()) {
        // Only the x and y rates count, reversed and doubled: a rate of (0.1, -0.2, 0.5) becomes
        // (-0.2, 0.4, 0).
        DomainEvents::Raise(MotionEvent{{}, Vec3(Vec2(Input::GyroRotationRate()) * -SENSITIVITY, 0)});
    }
}

REGISTER_TYPE(MotionHandler, Component);

void MotionHandler::Reflect(TypeBuilder<MotionHandler>& type) {
    type.Field("m_motionBehaviours", &MotionHandler::m_motionBehaviours);
}

void MotionHandler::OnCreate() {
    UpdateManager::RegisterUpdate({this, &MotionHandler::Tick});
    if (m_motionBehaviours.empty()) {
        const auto found = GetComponentsInChildren<MotionBehaviour>();
        m_motionBehaviours.assign(found.begin(), found.end());
    }
    // The sensor is switched on whatever the motion setting; Tick does the gating.
    Input::SetGyroEnabled(true);
}

void MotionHandler::SetMotionEnabled(bool isEnabled) {
    m_motionEnabled = isEnabled;
    for (MotionBehaviour* behaviour : m_motionBehaviours) {
        behaviour->SetEnabled(isEnabled);
    }
}

void MotionHandler::Tick() {
    if (!m_motionEnabled) {
        return;
    }
    for (MotionBehaviour* behaviour : m_motionBehaviours) {
        behaviour->OnGyroUpdate(Input::GyroAttitude());
    }
}

}  // namespace Marlo::Inputs
