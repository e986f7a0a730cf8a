#pragma once

#include "engine/animation/Tween.h"
#include "services/Marlo.h"

namespace Marlo::Puzzles {

class NotebookSketchElement;

/// The pencil hand of the sketch puzzles. It follows a stroke, and between strokes drifts to a resting place.
class SimplePaintingHand : public Component {
public:
    /// As `Transform::WorldCorners` numbers them.
    static constexpr int TOP_LEFT_CORNER = 1;
    static constexpr int BOTTOM_RIGHT_CORNER = 3;

    void Init();
    void FollowPointer(Vec2 worldPosition);
    /// Moves to the resting place.
    void PlaceHandIdle();
    void MoveHandToPivotOf(const NotebookSketchElement& element) { AlignHiddenRoot(element, BOTTOM_RIGHT_CORNER); }
    /// Makes a corner of the element's sketch the resting place. An element with pencil pivots offers its start pivot
    /// for the top left, and its wait pivot for the bottom right.
    void AlignHiddenRoot(const NotebookSketchElement& element, int corner);

    static void Reflect(TypeBuilder<SimplePaintingHand>& type);

protected:
    void OnDestroy() override;

private:
    static constexpr float TWEEN_TIME = 1;

    Ref<Transform> m_handRoot;
    Ref<Transform> m_targetPoint;
    Tween m_handTweener;
};

}  // namespace Marlo::Puzzles
