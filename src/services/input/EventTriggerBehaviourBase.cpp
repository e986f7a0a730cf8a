/*
 * Narrows the events of one object down to the chosen kind and passes them to m_receiverDelegate.
 * Contacts go through ReportContact, which checks the tag, while clicks and pointer events go
 * straight to Report. Report is the common end, where the kind is compared and the count is spent.
 */
#include "services/input/EventTriggerBehaviourBase.h"

#include "engine/input/physics/Collider.h"
#include "engine/input/physics/Collider2D.h"

namespace Marlo {

REGISTER_TYPE(EventTriggerBehaviourBase, Component);

void EventTriggerBehaviourBase::Reflect(TypeBuilder<EventTriggerBehaviourBase>& type) {
    type.Field("m_type", &EventTriggerBehaviourBase::m_type)
        .Field("m_triggerTag", &EventTriggerBehaviourBase::m_triggerTag)
        .Field("m_triggerCount", &EventTriggerBehaviourBase::m_triggerCount)
        .Field("m_strParams", &EventTriggerBehaviourBase::m_strParams)
        .Operation("CustomEvent", &EventTriggerBehaviourBase::CustomEvent);
}

void EventTriggerBehaviourBase::OnStart() {
    for (IClickSource* source : Owner().GetComponents<IClickSource>()) {
        // Sources are matched once, at the start, so changing m_type later does not subscribe to
        // others.
        if (source->ClickEventType() == m_type) {
            source->AddClickListener({this, [this] { Report(m_type); }});
        }
    }
}

void EventTriggerBehaviourBase::OnTriggerEnter2D(Collider2D& other) {
    ReportContact(EventType::Vellix2DTriggerEnter, other);
}

void EventTriggerBehaviourBase::OnTriggerExit2D(Collider2D& other) {
    ReportContact(EventType::Vellix2DTriggerExit, other);
}

void EventTriggerBehaviourBase::OnCollisionEnter2D(Collider2D& other) {
    ReportContact(EventType::Vellix2DCollisionEnter, other);
}

void EventTriggerBehaviourBase::OnCollisionExit2D(Collider2D& other) {
    ReportContact(EventType::Vellix2DCollisionExit, other);
}

void EventTriggerBehaviourBase::OnTriggerEnter(Collider& other) { ReportContact(EventType::VellixTriggerEnter, other); }

void EventTriggerBehaviourBase::OnTriggerExit(Collider& other) { ReportContact(EventType::VellixTriggerExit, other); }

void EventTriggerBehaviourBase::OnCollisionEnter(Collider& other) {
    ReportContact(EventType::VellixCollisionEnter, other);
}

void EventTriggerBehaviourBase::OnCollisionExit(Collider& other) {
    ReportContact(EventType::VellixCollisionExit, other);
}

void EventTriggerBehaviourBase::ReportContact(EventType type, const Component& other) {
    // The test for an empty tag keeps an unset filter from matching an object whose own tag is
    // empty.
    if (!m_triggerTag.empty() && other.Owner().Tag() == m_triggerTag) {
        Report(type);
    }
}

void EventTriggerBehaviourBase::Report(EventType type) {
    // Zero means used up: a count of 2 lets two reports through, and the third stops here.
    if (type != m_type || m_triggerCount == 0) {
        return;
    }
    if (m_triggerCount > 0) {
        // Lowered before the call, so a receiver that sets off the same event again finds this
        // report already spent. A negative count is left as it is and never runs out.
        --m_triggerCount;
    }
    m_receiverDelegate.Invoke(m_strParams);
}

}  // namespace Marlo
