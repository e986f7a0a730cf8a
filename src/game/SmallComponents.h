#pragma once

#include "engine/animation/StateBehaviour.h"
#include "services/Marlo.h"

namespace Marlo {

/// For testing a room: the R key turns its object once round, or stops it.
class AutoRotation : public Component {
public:
    float Offset = 0.3f;  ///< Degrees a frame.
    bool AutoRotion = false;
    bool IsClockwise = false;

    static void Reflect(TypeBuilder<AutoRotation>& type);

protected:
    void OnUpdate() override;

private:
    float m_current = 0;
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
