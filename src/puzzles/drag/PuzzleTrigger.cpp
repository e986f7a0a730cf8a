/*
 * Turns collider contacts into events that name the draggable item and this trigger. Creation sets
 * up the inherited hit trigger for draggable items, and its enter and exit events are passed on
 * only while the component is enabled.
 */
#include "puzzles/drag/PuzzleTrigger.h"

#include "engine/input/physics/Collider2D.h"
#include "puzzles/drag/PuzzleDragableItem.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleTrigger, HitTrigger);

void PuzzleTrigger::OnCreate() {
    constexpr int NO_LIMIT = -1;
    // The base goes first, so the settings below stand over whatever it sets.
    HitTrigger::OnCreate();
    triggerCount = NO_LIMIT;
    ActiveTag = PuzzleDragableItem::DRAGABLE_PUZZLE_ITEM_TAG;
    onTrigger.Add({this, &PuzzleTrigger::TriggerEnter});
    onExit.Add({this, &PuzzleTrigger::TriggerExit});
    if (Collider2D* collider = GetComponent<Collider2D>()) {
        collider->SetTrigger(true);
    }
}

void PuzzleTrigger::TriggerEnter(Collider2D* other) {
    if (IsEnabled()) {
        // Listeners must accept a null item: it is passed when there is no collider or the
        // collider's object has no PuzzleDragableItem.
        SetActiveTriggerEvent.Invoke(other ? other->GetComponent<PuzzleDragableItem>() : nullptr, *this);
    }
}

void PuzzleTrigger::TriggerExit(Collider2D* /*other*/) {
    if (IsEnabled()) {
        ResetActiveTriggerEvent.Invoke(*this);
    }
}

void PuzzleTrigger::Reflect(TypeBuilder<PuzzleTrigger>& type) {
    type.Field("TargetItemTag", &PuzzleTrigger::TargetItemTag)
        .Field("m_onTrigger", &PuzzleTrigger::m_onTrigger)
        .Field("m_onTriggerParam", &PuzzleTrigger::m_onTriggerParam);
}

}  // namespace Marlo::Puzzles
