/*
 * Passes an object's pointer events on to listeners from code and content, and claims drags only
 * while one of the drag events is heard.
 */
#include "engine/input/EventTrigger.h"

#include <utility>

namespace Engine {
namespace {

bool IsHeard(const ContentEvent<>& event) { return !event.IsEmpty() || !event.ContentBindings().IsEmpty(); }

}  // namespace

void EventTrigger::OnPointerClick(const PointerEventData&) {
    // Emptied before anything is invoked, so an action that a listener adds during this click
    // waits for the next one instead of running now.
    const Event<> waiting = std::exchange(m_nextClick, {});
    Clicked.Invoke();
    waiting.Invoke();
}

bool EventTrigger::TakesDrags() const { return IsHeard(DragBegan) || IsHeard(Dragged) || IsHeard(DragEnded); }

void EventTrigger::Reflect(TypeBuilder<EventTrigger>& type) {
    type.Field("entered", &EventTrigger::Entered)
        .Field("exited", &EventTrigger::Exited)
        .Field("pressed", &EventTrigger::Pressed)
        .Field("released", &EventTrigger::Released)
        .Field("clicked", &EventTrigger::Clicked)
        .Field("dragBegan", &EventTrigger::DragBegan)
        .Field("dragged", &EventTrigger::Dragged)
        .Field("dragEnded", &EventTrigger::DragEnded);
}

REGISTER_TYPE(EventTrigger, Component);

}  // namespace Engine
