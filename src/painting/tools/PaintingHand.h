#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "painting/tools/PivotArm.h"
#include "services/Marlo.h"

namespace Engine {
class Image;
class LimbSolver2D;
}  // namespace Engine

namespace Marlo::Puzzles {

/// The arm that holds the brush. It blends between authored poses, and then bends to put the tip on the pointer.
/// It makes one motion at a time: a new one completes the last.
class PaintingHand : public Component {
public:
    bool IsLockFollow = false;

    virtual void Init();
    virtual void FollowPointer(Vec2 worldPosition);
    virtual Tween Show(float duration);
    virtual Tween Hide(float duration) { return Hide(duration, true); }
    Tween Hide(float duration, bool interrupt);
    /// Goes back to the rest pose.
    void ResetHand();
    /// The same at once.
    void SetInitHandPosAndRotation();
    void SetRender(bool isShown);
    void ForceTweenCompleteIfNeed();

    /// Places the arm between the four corner poses.
    void ArmLerp(Vec2 worldPosition);
    /// Turns its bones between those poses; following leaves that to the solver.
    void ArmRotationLerp(Vec2 worldPosition);
    void UpdateArmIK(Vec2 worldPosition);

    /// The first image below the shown arm.
    Image* BrushNib() const;
    void SetArmOffset(Vec2 offset) { m_armOffset = offset; }

    static void Reflect(TypeBuilder<PaintingHand>& type);

protected:
    void OnCreate() override { SetInitHandPosAndRotation(); }

private:
    /// How far right and down a point lies among the poses, each in [0, 1].
    Vec2 ShareOfGrid(Vec2 worldPosition) const;

    std::vector<Ref<PivotArm>> m_pivotMatrix;  ///< Nine poses, row by row from the top left.
    Ref<PivotArm> m_targetArm;                 ///< The one that is shown.
    Ref<PivotArm> m_originArm;                 ///< The rest pose.
    Ref<Transform> m_handAppearPivot;
    Ref<Transform> m_ikTarget;
    Ref<LimbSolver2D> m_ikSolver;
    std::vector<ArmPosition> m_pivotPositions;
    Tween m_tween;
    Vec2 m_armOffset{0};
};

}  // namespace Marlo::Puzzles
