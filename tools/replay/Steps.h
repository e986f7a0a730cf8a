#pragma once

#include <functional>

#include "replay/Arguments.h"
#include "replay/Session.h"

namespace Replay {

/// One line of a script, ready to play. It throws when it fails.
using Step = std::function<void(Session&)>;

/// Throws for a line that is no step, so that a script's mistakes show before the game starts.
Step ParseStep(Arguments words);

}  // namespace Replay
