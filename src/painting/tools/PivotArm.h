#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// One pose of the arm. Its first child is the arm bone, that one's the hand bone, and that one's the brush's tip.
class PivotArm : public Component {
public:
    Transform& Root() const { return GetTransform(); }
    Transform& ArmBone() const { return Owner().Child(0).GetTransform(); }
    Transform& HandBone() const { return ArmBone().Owner().Child(0).GetTransform(); }
    Transform& PivotBrush() const { return HandBone().Owner().Child(0).GetTransform(); }
};

struct ArmPosition {
    Ref<PivotArm> Arm;
    Vec3 Position{0};  ///< Of the pose's brush tip, in the world.
};

}  // namespace Marlo::Puzzles
