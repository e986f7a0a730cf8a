/*
 * Passes 2D contacts with the right tag on to three events, of which enter and exit can be
 * delayed. Accepted entries are counted in m_triggerCount, and that count silences exits and the
 * call on disabling, but not entries or stays.
 */
#include "services/input/HitTrigger.h"

#include "engine/input/physics/Collider2D.h"

namespace Marlo::Utilities {

REGISTER_TYPE(HitTrigger, Component);

void HitTrigger::Reflect(TypeBuilder<HitTrigger>& type) {
    type.Field("onTrigger", &HitTrigger::onTrigger)
        .Field("onExit", &HitTrigger::onExit)
        .Field("onStay", &HitTrigger::onStay)
        .Field("triggerCount", &HitTrigger::triggerCount)
        .Field("ActiveTag", &HitTrigger::ActiveTag)
        .Field("triggerDelay", &HitTrigger::triggerDelay)
        .Field("exitDelay", &HitTrigger::exitDelay);
}

void HitTrigger::OnTriggerEnter2D(Collider2D& other) {
    if (other.Owner().Tag() != ActiveTag) {
        return;
    }
    if (triggerDelay > 0) {
        StartRoutine(Report(&HitTrigger::onTrigger, &other, triggerDelay));
    } else {
        onTrigger.Invoke(&other);
    }
    // Counted at once even when the report is delayed, but after an immediate one, whose listeners
    // run before the limit applies. With a triggerCount of 2, the exit after the first entry is
    // reported and the one after the second is not.
    ++m_triggerCount;
}

void HitTrigger::OnTriggerExit2D(Collider2D& other) {
    if (other.Owner().Tag() != ActiveTag || IsLimitReached()) {
        return;
    }
    if (exitDelay > 0) {
        StartRoutine(Report(&HitTrigger::onExit, &other, exitDelay));
    } else {
        onExit.Invoke(&other);
    }
}

void HitTrigger::OnTriggerStay2D(Collider2D& other) {
    if (other.Owner().Tag() == ActiveTag) {
        onStay.Invoke(&other);
    }
}

void HitTrigger::OnDisable() {
    if (!IsLimitReached()) {
        onExit.Invoke(nullptr);
    }
}

// The event comes as a pointer to member, so one routine serves both enter and exit.
Routine HitTrigger::Report(ContentEvent<Collider2D*> HitTrigger::*event, Ref<Collider2D> other, float delay) {
    co_await Seconds(delay);
    (this->*event).Invoke(other);
}

}  // namespace Marlo::Utilities
