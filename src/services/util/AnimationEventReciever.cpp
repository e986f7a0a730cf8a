/*
 * Links string keys to events: Trigger invokes the event of a key, and AddListener attaches a
 * callback to it. Both rely on Find and do nothing when it comes back empty-handed. AddListener
 * makes no entries, so a key must be in Recievables before anyone can listen to it.
 */
#include "services/util/AnimationEventReciever.h"

#include <algorithm>

namespace Marlo::Common {

void AnimationCombineEvent::Reflect(TypeBuilder<AnimationCombineEvent>& type) {
    type.Field("TriggerKey", &AnimationCombineEvent::TriggerKey).Field("OnTrigger", &AnimationCombineEvent::OnTrigger);
}

REGISTER_TYPE(AnimationEventReciever, Component);

void AnimationEventReciever::Reflect(TypeBuilder<AnimationEventReciever>& type) {
    type.Field("Recievables", &AnimationEventReciever::Recievables)
        .Operation("Trigger", &AnimationEventReciever::Trigger);
}

void AnimationEventReciever::Trigger(const std::string& key) {
    if (const ContentEvent<>* event = Find(key)) {
        event->Invoke();
    }
}

void AnimationEventReciever::AddListener(const std::string& key, Action callback) {
    if (ContentEvent<>* event = Find(key)) {
        event->Add(std::move(callback));
    }
}

// The result points into Recievables, so use it at once: adding or removing entries can leave it
// dangling.
ContentEvent<>* AnimationEventReciever::Find(const std::string& key) {
    const auto found = std::ranges::find(Recievables, key, &AnimationCombineEvent::TriggerKey);
    if (found == Recievables.end()) {
        Log::Error("Not find the event of key");
        return nullptr;
    }
    return &found->OnTrigger;
}

}  // namespace Marlo::Common
