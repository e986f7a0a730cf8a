/*
 * Keeps events in a map keyed by name, which content fills through the "events" field. Raise is
 * exposed as an operation too and looks names up through Find, so both agree on which events
 * exist.
 */
#include "engine/animation/AnimatorEvents.h"

#include "engine/core/Log.h"

namespace Engine {

ContentEvent<>* AnimatorEvents::Find(std::string_view name) {
    const auto found = m_events.find(name);
    return found == m_events.end() ? nullptr : &found->second;
}

void AnimatorEvents::Raise(std::string_view name) {
    if (const ContentEvent<>* event = Find(name)) {
        event->Invoke();
    } else {
        Log::Error("{} has no event \"{}\"", Describe(), name);
    }
}

void AnimatorEvents::Reflect(TypeBuilder<AnimatorEvents>& type) {
    type.Field("events", &AnimatorEvents::m_events).Operation("Raise", &AnimatorEvents::Raise);
}

REGISTER_TYPE(AnimatorEvents, Component);

}  // namespace Engine
