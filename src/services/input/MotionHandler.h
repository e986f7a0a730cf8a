#pragma once

#include <vector>

#include "services/Marlo.h"

namespace Marlo::Inputs {

class MotionBehaviour : public Component {
public:
    virtual void OnGyroUpdate(Quat attitude) = 0;
};

/// Raises a `MotionEvent` in every frame. It goes by the rotation rate alone, whatever the frame's length.
class RotateBehaviour : public MotionBehaviour {
public:
    static constexpr float SENSITIVITY = 2;

    void OnGyroUpdate(Quat attitude) override;
};

/// Passes the gyroscope on to the motion behaviours, while motion control is on.
class MotionHandler : public Component {
public:
    bool IsMotionEnabled() const { return m_motionEnabled; }
    void SetMotionEnabled(bool isEnabled);

    static void Reflect(TypeBuilder<MotionHandler>& type);

protected:
    void OnCreate() override;

private:
    void Tick();

    std::vector<Ref<MotionBehaviour>> m_motionBehaviours;  ///< Empty in content: those below it.
    bool m_motionEnabled = false;
};

}  // namespace Marlo::Inputs
