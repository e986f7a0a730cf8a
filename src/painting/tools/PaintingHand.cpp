/*
 * Keeps an arm's brush tip on the pointer and moves the arm in and out of view. FollowPointer
 * blends authored corner poses to place the upper bones, then lets a limb solver bring the brush
 * to the point. Show, Hide and ResetHand tween the same arm and share m_tween, so a new move
 * normally completes the running one first. Init must come before FollowPointer, as it records the
 * brush positions and creates the solver.
 */
#include "painting/tools/PaintingHand.h"

#include <utility>

#include "engine/animation/Ease.h"
#include "engine/animation/LimbSolver2D.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"

namespace Marlo::Puzzles {

namespace {

// Indices of the corners in a grid of three by three poses stored row by row. The blends use just
// these four, but index 8 means that the matrix needs at least nine entries.
enum Pose { TOP_LEFT = 0, TOP_RIGHT = 2, BOTTOM_LEFT = 6, BOTTOM_RIGHT = 8 };

constexpr float RESET_TIME = 0.5f;

using Bone = Transform& (PivotArm::*)() const;
// Accessors instead of bones, so that one loop can pair the same bone of two arms.
constexpr std::array<Bone, 3> BONES{&PivotArm::Root, &PivotArm::ArmBone, &PivotArm::HandBone};

Transform& BoneOf(const PivotArm& arm, Bone bone) { return (arm.*bone)(); }

}  // namespace

void PaintingHand::Init() {
    m_pivotPositions.clear();
    for (PivotArm* pose : m_pivotMatrix) {
        // Brush positions are recorded once, and ShareOfGrid measures against them. The bones of
        // the poses are read afresh at each blend.
        m_pivotPositions.push_back({pose, pose->PivotBrush().Position()});
    }
    m_ikTarget = &SceneObject::Create("IK Target", &Owner()).GetTransform();
    m_ikSolver = &Owner().AddComponent<LimbSolver2D>();
    m_ikSolver->Target = m_ikTarget;
    // The brush, not the hand bone, is the end that the solver brings to the target.
    m_ikSolver->Effector = &m_targetArm->PivotBrush();
}

void PaintingHand::SetInitHandPosAndRotation() {
    // A tween left running would go on moving the bones away from the pose set below.
    ForceTweenCompleteIfNeed();
    for (const Bone bone : BONES) {
        BoneOf(*m_targetArm, bone).SetPosition(BoneOf(*m_originArm, bone).Position());
        BoneOf(*m_targetArm, bone).SetLocalRotation(BoneOf(*m_originArm, bone).LocalRotation());
    }
}

void PaintingHand::FollowPointer(Vec2 worldPosition) {
    if (IsLockFollow) {
        return;
    }
    // Completing a pending Hide switches the arm off, so this has to come before SetRender(true).
    ForceTweenCompleteIfNeed();
    SetRender(true);
    // The solver starts from the bones that ArmLerp has placed, so the order of these two calls
    // matters.
    ArmLerp(worldPosition);
    UpdateArmIK(worldPosition);
}

// Gives 0 at the left and top edges and 1 at the right and bottom ones. With the top at y = 4 and
// the bottom at y = -4, a point at y = 2 gives (2 - 4) / (-4 - 4) = 0.25.
Vec2 PaintingHand::ShareOfGrid(Vec2 worldPosition) const {
    const Vec3 topRight = m_pivotPositions.at(TOP_RIGHT).Position;
    return {InverseLerp(m_pivotPositions.at(TOP_LEFT).Position.x, topRight.x, worldPosition.x),
            InverseLerp(topRight.y, m_pivotPositions.at(BOTTOM_RIGHT).Position.y, worldPosition.y)};
}

void PaintingHand::ArmLerp(Vec2 worldPosition) {
    const Vec2 share = ShareOfGrid(worldPosition);
    // Blends along the top and bottom edges first, then between them: a share of (0.5, 0.25) takes
    // the middle of both edges and goes a quarter of the way down. The hand bone is left out here.
    for (const Bone bone : {&PivotArm::Root, &PivotArm::ArmBone}) {
        const auto at = [&](Pose pose) { return BoneOf(*m_pivotMatrix[pose], bone).Position(); };
        const Vec3 top = Lerp(at(TOP_LEFT), at(TOP_RIGHT), share.x);
        const Vec3 bottom = Lerp(at(BOTTOM_LEFT), at(BOTTOM_RIGHT), share.x);
        BoneOf(*m_targetArm, bone).SetPosition(Lerp(top, bottom, share.y));
    }
    // The loop has just set the root anew, so the offset does not add up from call to call.
    m_targetArm->Root().SetLocalPosition(m_targetArm->Root().LocalPosition() + Vec3(m_armOffset, 0));
}

// The same two-step blend as in ArmLerp, but for local rotations, with slerp to keep them valid
// rotations, and with the hand bone included.
void PaintingHand::ArmRotationLerp(Vec2 worldPosition) {
    const Vec2 share = ShareOfGrid(worldPosition);
    for (const Bone bone : BONES) {
        const auto at = [&](Pose pose) { return BoneOf(*m_pivotMatrix[pose], bone).LocalRotation(); };
        const Quat top = glm::slerp(at(TOP_LEFT), at(TOP_RIGHT), share.x);
        const Quat bottom = glm::slerp(at(BOTTOM_LEFT), at(BOTTOM_RIGHT), share.x);
        BoneOf(*m_targetArm, bone).SetLocalRotation(glm::slerp(top, bottom, share.y));
    }
}

void PaintingHand::UpdateArmIK(Vec2 worldPosition) {
    m_ikTarget->SetPosition({worldPosition, 0});
    if (!m_ikSolver->IsValid()) {
        m_ikSolver->Initialize();
    }
    m_ikSolver->Solve();
}

Tween PaintingHand::Show(float duration) {
    ForceTweenCompleteIfNeed();
    m_tween = Tweens::Move(m_targetArm->Root(), m_originArm->Root().Position(), duration);
    // The arm appears when the tween starts, not when Show is called, so it stays hidden through a
    // delay before the tween.
    return m_tween.OnStart({this, [this] { SetRender(true); }});
}

Tween PaintingHand::Hide(float duration, bool interrupt) {
    // Without the interrupt a running tween is not completed here, and m_tween then refers to the
    // new one.
    if (interrupt) {
        ForceTweenCompleteIfNeed();
    }
    m_tween = Tweens::Move(m_targetArm->Root(), m_handAppearPivot->Position(), duration);
    return m_tween.OnComplete({this, [this] { SetRender(false); }});
}

/// The bones move in their parents' space, so that the arm holds together while its joints turn.
void PaintingHand::ResetHand() {
    ForceTweenCompleteIfNeed();
    const Sequence reset = Sequence::Create();
    for (const Bone bone : BONES) {
        Transform& moved = BoneOf(*m_targetArm, bone);
        const Transform& rest = BoneOf(*m_originArm, bone);
        // The root goes to the rest arm's place in the world, the other bones to their offsets
        // from their parents.
        const Tween move = bone == &PivotArm::Root ? Tweens::Move(moved, rest.Position(), RESET_TIME)
                                                   : Tweens::LocalMove(moved, rest.LocalPosition(), RESET_TIME);
        // Everything is inserted at time 0, so the three bones move and turn together and the
        // reset takes RESET_TIME, not three times that.
        reset.Insert(0, Tweens::LocalRotate(moved, rest.LocalEulerAngles(), RESET_TIME));
        reset.Insert(0, move.SetEase(Ease::OutSine));
    }
    m_tween = reset;
}

void PaintingHand::SetRender(bool isShown) { m_targetArm->Owner().SetActive(isShown); }

// m_tween is emptied before Complete runs, so a completion callback that comes back here does not
// complete the same tween twice.
void PaintingHand::ForceTweenCompleteIfNeed() { std::exchange(m_tween, {}).Complete(); }

Image* PaintingHand::BrushNib() const { return m_targetArm->GetComponentInChildren<Image>(Inactive::Include); }

REGISTER_TYPE(PaintingHand, Component);

void PaintingHand::Reflect(TypeBuilder<PaintingHand>& type) {
    type.Field("m_pivotMatrix", &PaintingHand::m_pivotMatrix)
        .Field("m_targetArm", &PaintingHand::m_targetArm)
        .Field("m_originArm", &PaintingHand::m_originArm)
        .Field("m_handAppearPivot", &PaintingHand::m_handAppearPivot)
        .Field("IsLockFollow", &PaintingHand::IsLockFollow)
        .Operation("ResetHand", &PaintingHand::ResetHand)
        .Operation("SetRender", &PaintingHand::SetRender);
}

}  // namespace Marlo::Puzzles
