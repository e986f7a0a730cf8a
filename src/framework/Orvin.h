#pragma once

// Every header above the engine starts from this one: it brings the engine's names into the framework, and both
// into the game. A name that the game declares itself hides one of theirs.

#include "engine/Engine.h"

namespace Orvin {
using namespace Engine;
}

namespace Marlo {
using namespace Engine;
using namespace Orvin;
}  // namespace Marlo
