/*
 * Moves one tidying task through its states by switching its before and after objects, its effect
 * and its two colliders. Both colliders are enabled only during Drag.
 */
#include "puzzles/drag/PuzzleDragableGroup.h"

#include "engine/input/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "puzzles/drag/PuzzleDragableItem.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDragableGroup, Component);

void PuzzleDragableGroup::SwitchState(PuzzleDragableState state) {
    using enum PuzzleDragableState;
    // The new state is stored even for End and Unknown, which change nothing on screen.
    if (std::exchange(m_state, state) == state || state == End || state == Unknown) {
        return;
    }
    // Drag leaves the pictures as they are, so Init should have shown the misplaced item
    // beforehand.
    if (state != Drag) {
        const bool isPutRight = state == Trigger;
        m_before->Owner().SetActive(!isPutRight);
        m_after->SetActive(isPutRight);
        m_fx->Owner().SetActive(isPutRight);
    }
    m_dragCollider->SetEnabled(state == Drag);
    m_triggerCollider->SetEnabled(state == Drag);
}

// The operations offer Init, Drag and Trigger only; End and Unknown need a direct SwitchState
// call.
void PuzzleDragableGroup::Reflect(TypeBuilder<PuzzleDragableGroup>& type) {
    type.Field("m_before", &PuzzleDragableGroup::m_before)
        .Field("m_after", &PuzzleDragableGroup::m_after)
        .Field("m_fx", &PuzzleDragableGroup::m_fx)
        .Field("m_dragCollider", &PuzzleDragableGroup::m_dragCollider)
        .Field("m_triggerCollider", &PuzzleDragableGroup::m_triggerCollider)
        .Operation("Init", &PuzzleDragableGroup::Init)
        .Operation("OnDrag", &PuzzleDragableGroup::OnDrag)
        .Operation("OnTrigger", &PuzzleDragableGroup::OnTrigger);
}

}  // namespace Marlo::Puzzles
