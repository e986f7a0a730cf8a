#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "services/events/ActionEvent.h"

namespace Replay {

/// Counts the game events of the run, for the `raised` probe. It only listens.
class ActionTally : public Engine::System {
public:
    ActionTally();

    int Count(Marlo::ActionType type, const std::string& value) const;

private:
    void OnAction(const Marlo::ActionEvent& event);

    std::map<std::pair<Marlo::ActionType, std::string>, int> m_counts;
};

}  // namespace Replay
