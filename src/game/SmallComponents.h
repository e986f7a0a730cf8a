#pragma once

#include "engine/animation/StateBehaviour.h"
#include "services/Marlo.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Marlo {

/// For testing a room: the R key turns the camera that it is on once round, or stops it.
class AutoRotation : public Component {
public:
    float Offset = 0.3f;  ///< Degrees a frame.
    bool AutoRotion = false;
    bool IsClockwise = false;

    static void Reflect(TypeBuilder<AutoRotation>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float m_target = 360;  ///< Degrees of one turn.
    float m_current = 0;
    Ref<Camera> m_camera;
};

/// Starts every pass of a looping state at a random point.
class RandomStartAnim : public StateBehaviour {
public:
    Vec2 RandomMinMax{0, 1};

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    static void Reflect(TypeBuilder<RandomStartAnim>& type);

private:
    float m_normalizedTime = 1;
};

/// Keeps touches from also counting as the mouse.
class DisableSimulateMouseAsTouch : public Component {
protected:
    void OnStart() override;
};

}  // namespace Marlo
