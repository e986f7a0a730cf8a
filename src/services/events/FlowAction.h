#pragma once

#include <string>

#include "services/Marlo.h"

namespace Marlo {

/// One row of a `MusicAction`: a moment in a scene, puzzle or cinema, and the audio event that it sets off.
struct FlowAction {
    std::string TriggerAction;  ///< The `ListeningEvent` of the current flows' audio events.
    std::string InFlowEvent;    ///< The moment: "Play Radio", "PaintSuccess".
    float Delay = 0;            ///< Seconds into the video; only cinemas use it.

    static void Reflect(TypeBuilder<FlowAction>& type) {
        type.Field("TriggerAction", &FlowAction::TriggerAction)
            .Field("InFlowEvent", &FlowAction::InFlowEvent)
            .Field("Delay", &FlowAction::Delay);
    }
};

}  // namespace Marlo
