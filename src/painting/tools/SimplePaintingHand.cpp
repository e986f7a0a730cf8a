/*
 * Moves a pencil hand between the pointer and a separate target object that marks its resting
 * place. Init must run first, since it creates the target; AlignHiddenRoot then moves only the
 * target, and PlaceHandIdle sends the hand to it.
 */
#include "painting/tools/SimplePaintingHand.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "painting/puzzles/sketch/NotebookSketchElement.h"
#include "services/tween/UIHepler.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(SimplePaintingHand, Component);

void SimplePaintingHand::Reflect(TypeBuilder<SimplePaintingHand>& type) {
    type.Field("m_handRoot", &SimplePaintingHand::m_handRoot);
}

void SimplePaintingHand::Init() {
    m_targetPoint = &SceneObject::Create("Pencil Target").GetTransform();
    m_handRoot->SetLocalPosition(m_targetPoint->LocalPosition());
}

// The target is created without a parent, so it has to be destroyed here. It is null if Init never
// ran.
void SimplePaintingHand::OnDestroy() {
    if (m_targetPoint) {
        m_targetPoint->Owner().Destroy();
    }
}

void SimplePaintingHand::FollowPointer(Vec2 worldPosition) {
    // Stops the drift to rest, which would otherwise pull against the pointer.
    m_handTweener.Kill();
    m_handRoot->SetPosition(Vec3(worldPosition, 0));
    UIHepler::TransferLocalPositionZ(m_handRoot, 0);
}

void SimplePaintingHand::PlaceHandIdle() {
    m_handTweener.Kill();
    m_handTweener = Tweens::Move(*m_handRoot, m_targetPoint->Position(), TWEEN_TIME);
}

// Corners other than these two use the sketch itself, even with pivots. With neither pivots nor a
// sketch, the target stays put.
void SimplePaintingHand::AlignHiddenRoot(const NotebookSketchElement& element, int corner) {
    if (element.PencilStartPivot && corner == TOP_LEFT_CORNER) {
        m_targetPoint->SetPosition(element.PencilStartPivot->Position());
    } else if (element.PencilStartPivot && corner == BOTTOM_RIGHT_CORNER) {
        m_targetPoint->SetPosition(element.PencilWaitPivot->Position());
    } else if (element.Original) {
        m_targetPoint->SetPosition(element.Original->GetTransform().WorldCorners().at(corner));
    }
}

}  // namespace Marlo::Puzzles
