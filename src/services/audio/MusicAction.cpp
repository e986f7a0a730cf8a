/*
 * Looks up a moment in the rows and passes the names found there to one dispatcher, which all
 * MusicAction objects share.
 */
#include "services/audio/MusicAction.h"

namespace Marlo {
namespace {

struct Dispatcher {
    Callback<void(const std::string&)> Dispatch;
};

}  // namespace

void MusicAction::Reflect(TypeBuilder<MusicAction>& type) { type.Field("Actions", &MusicAction::Actions); }

void MusicAction::Trigger(std::string_view triggerEvent) const {
    for (const FlowAction& action : Actions) {
        // The search goes on after a match, so two rows for the same moment both run.
        if (action.InFlowEvent == triggerEvent) {
            Runtime::Service<Dispatcher>().Dispatch(action.TriggerAction);
        }
    }
}

void MusicAction::SetDispatcher(Callback<void(const std::string&)> dispatcher) {
    Runtime::Service<Dispatcher>().Dispatch = std::move(dispatcher);
}

}  // namespace Marlo
