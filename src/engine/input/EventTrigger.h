#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

/// Offers its object's pointer events to content and to code. It leaves drags to its ancestors unless one of
/// the three drag events has a listener.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    ContentEvent<> Entered;
    ContentEvent<> Exited;
    ContentEvent<> Pressed;
    ContentEvent<> Released;
    ContentEvent<> Clicked;
    ContentEvent<> DragBegan;
    ContentEvent<> Dragged;
    ContentEvent<> DragEnded;

    /// Calls `action` on the next click and never again.
    void OnNextClick(Action action) { m_nextClick.Add(std::move(action)); }

    void OnPointerEnter(const PointerEventData&) override { Entered.Invoke(); }
    void OnPointerExit(const PointerEventData&) override { Exited.Invoke(); }
    void OnPointerDown(const PointerEventData&) override { Pressed.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { Released.Invoke(); }
    void OnPointerClick(const PointerEventData&) override;
    void OnBeginDrag(const PointerEventData&) override { DragBegan.Invoke(); }
    void OnDrag(const PointerEventData&) override { Dragged.Invoke(); }
    void OnEndDrag(const PointerEventData&) override { DragEnded.Invoke(); }
    bool TakesDrags() const override;

    static void Reflect(TypeBuilder<EventTrigger>& type);

private:
    Event<> m_nextClick;
};

}  // namespace Engine
