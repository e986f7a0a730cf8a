/*
 * Declares the event kinds, the interface for clickable figures and the component that listens to
 * one kind. The handlers pass on whatever happens and leave the choice to Report, so they need no
 * knowledge of m_type. A subclass gets its call through m_receiverDelegate, which the base invokes
 * but never fills.
 */
#pragma once

#include <string>

#include "engine/input/PointerHandlers.h"
#include "engine/input/physics/ContactHandlers.h"
#include "services/Marlo.h"

namespace Engine {
// The handlers take these only by reference, so a declaration is enough here; the source file
// includes the full types.
class Collider;
class Collider2D;
}  // namespace Engine

namespace Marlo {

// The values are implicit and follow the order, from 0 up to 15 for MemoryNPCClicked. An entry put
// in the middle would shift the numbers of all that follow, so new ones belong at the end.
enum class EventType {
    Vellix2DTriggerEnter,
    Vellix2DTriggerExit,
    VellixTriggerEnter,
    VellixTriggerExit,
    Vellix2DCollisionEnter,
    Vellix2DCollisionExit,
    VellixCollisionEnter,
    VellixCollisionExit,
    VellixPointerDown,
    VellixPointerUp,
    VellixPointerEnter,
    VellixPointerExit,
    NPCClicked,
    CustomEvent,
    VellixPointerClick,
    MemoryNPCClicked
};
// Has to list the same names as the enum above.
REFLECT_ENUM(EventType, Vellix2DTriggerEnter, Vellix2DTriggerExit, VellixTriggerEnter, VellixTriggerExit,
             Vellix2DCollisionEnter, Vellix2DCollisionExit, VellixCollisionEnter, VellixCollisionExit,
             VellixPointerDown, VellixPointerUp, VellixPointerEnter, VellixPointerExit, NPCClicked, CustomEvent,
             VellixPointerClick, MemoryNPCClicked)

/// A figure of the world whose accepted taps an event trigger can listen to.
class IClickSource {
public:
    virtual ~IClickSource() = default;
    // Compared with the trigger's m_type when the trigger starts; only on a match is a listener
    // added.
    virtual EventType ClickEventType() const = 0;
    virtual void AddClickListener(Action listener) = 0;
};

/// Calls its subclass back when one chosen kind of event happens on its object.
class EventTriggerBehaviourBase : public Component,
                                  public IContactHandler,
                                  public IContactHandler2D,
                                  public IPointerEnterHandler,
                                  public IPointerExitHandler,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IPointerClickHandler {
public:
    /// For animation events and controls.
    void CustomEvent() { Report(EventType::CustomEvent); }

    // Pointer events carry no tag check, so m_triggerTag has no effect on them.
    void OnPointerEnter(const PointerEventData&) override { Report(EventType::VellixPointerEnter); }
    void OnPointerExit(const PointerEventData&) override { Report(EventType::VellixPointerExit); }
    void OnPointerDown(const PointerEventData&) override { Report(EventType::VellixPointerDown); }
    void OnPointerUp(const PointerEventData&) override { Report(EventType::VellixPointerUp); }
    void OnPointerClick(const PointerEventData&) override { Report(EventType::VellixPointerClick); }

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnCollisionEnter2D(Collider2D& other) override;
    void OnCollisionExit2D(Collider2D& other) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionExit(Collider& other) override;

    static void Reflect(TypeBuilder<EventTriggerBehaviourBase>& type);

protected:
    // Subscribes to the click sources, so a subclass that overrides it must call it as well to
    // keep hearing them.
    void OnStart() override;

    Event<const std::string&> m_receiverDelegate;
    EventType m_type = EventType::Vellix2DTriggerEnter;
    std::string m_triggerTag;  ///< Contacts count only with this tag, so never while it is empty.
    int m_triggerCount = -1;   ///< Reports that are left; negative is no limit.
    // Handed to the receiver with each report, as it stands at that moment.
    std::string m_strParams;

private:
    void Report(EventType type);
    void ReportContact(EventType type, const Component& other);
};

}  // namespace Marlo
