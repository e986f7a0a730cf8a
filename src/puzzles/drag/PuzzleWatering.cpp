/*
 * Shakes a set of objects on request and ends the watering puzzle. Completing the drops only shows
 * a line; leaving goes through TriggerEnd, called directly or by content.
 */
#include "puzzles/drag/PuzzleWatering.h"

#include "engine/animation/Animator.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleWatering, PuzzleDragHandler);

void PuzzleWatering::ShakeItems() {
    for (const Ref<Transform>& item : m_shakeItems) {
        // Neither tween waits for the other, so each item moves and turns at once.
        Tweens::ShakePosition(*item, m_positionShake.ToShake());
        Tweens::ShakeRotation(*item, m_rotationShake.ToShake());
    }
}

void PuzzleWatering::TirggerAnimator() {
    if (m_animator) {
        // This only starts the animation. With an animator set, content has to call TriggerEnd, or
        // the puzzle stays open.
        m_animator->SetTrigger(m_param);
    } else {
        TriggerEnd();
    }
}

void PuzzleWatering::TriggerEnd() {
    ShowOS(OS_End());
    OnExit();
}

void PuzzleWatering::Reflect(TypeBuilder<PuzzleWatering>& type) {
    type.Field("m_positionShake", &PuzzleWatering::m_positionShake)
        .Field("m_rotationShake", &PuzzleWatering::m_rotationShake)
        .Field("m_shakeItems", &PuzzleWatering::m_shakeItems)
        .Field("m_animator", &PuzzleWatering::m_animator)
        .Field("m_param", &PuzzleWatering::m_param)
        .Operation("ShakeItems", &PuzzleWatering::ShakeItems)
        .Operation("TirggerAnimator", &PuzzleWatering::TirggerAnimator)
        .Operation("TriggerEnd", &PuzzleWatering::TriggerEnd);
}

}  // namespace Marlo::Puzzles
