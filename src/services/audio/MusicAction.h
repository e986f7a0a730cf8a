#pragma once

#include <string_view>
#include <vector>

#include "services/events/FlowAction.h"

namespace Marlo {

/// Maps the moments of a scene, a puzzle or a cinema to the audio events of the current flows.
struct MusicAction {
    std::vector<FlowAction> Actions;

    /// Sets off the `TriggerAction` of each row for that moment, in order.
    void Trigger(std::string_view triggerEvent) const;

    /// The game controller plugs in here at start-up: it runs the current flows' audio events that listen for a name.
    static void SetDispatcher(Callback<void(const std::string& listeningEvent)> dispatcher);

    static void Reflect(TypeBuilder<MusicAction>& type);
};

}  // namespace Marlo
