/*
 * Counts action events by the pair of type and value, and lets a script read a count through a
 * probe. Counting begins when the system is constructed, so earlier events are not included.
 */
#include "replay/ActionTally.h"

#include <fmt/core.h>

#include <stdexcept>

#include "replay/Probes.h"
#include "services/events/DomainEvents.h"

namespace Replay {
namespace {

using namespace Marlo;

Reading ReadRaised(ProbeArguments arguments) {
    const std::optional<ActionType> type = ParseEnum<ActionType>(arguments[0]);
    // A misspelt type throws, as a count of 0 would look like an event that has not happened yet.
    if (!type) {
        throw std::runtime_error(fmt::format("'{}' is no kind of game event", arguments[0]));
    }
    return ReadingOf(Engine::Runtime::Service<ActionTally>().Count(*type, arguments[1]));
}

const ProbeRegistration RAISED({"raised", 2, ReadRaised});

}  // namespace

ActionTally::ActionTally() { DomainEvents::Register<ActionEvent>({this, &ActionTally::OnAction}); }

int ActionTally::Count(ActionType type, const std::string& value) const {
    const auto found = m_counts.find({type, value});
    return found == m_counts.end() ? 0 : found->second;
}

// A new pair starts at 0, so its first event makes 1.
void ActionTally::OnAction(const ActionEvent& event) { ++m_counts[{event.Type, event.Value}]; }

}  // namespace Replay
