#pragma once

// Every header of the game starts from this one. The game's namespaces say where a type belongs, and since they
// all see each other, code names a type without its namespace.

#include "framework/Orvin.h"

#define MARLO_OPEN_NAMESPACE(name) \
    namespace name {}              \
    using namespace name

namespace Marlo {

MARLO_OPEN_NAMESPACE(Achievement);
MARLO_OPEN_NAMESPACE(Analytics);
MARLO_OPEN_NAMESPACE(Cinemas);
MARLO_OPEN_NAMESPACE(Common);
MARLO_OPEN_NAMESPACE(Controllers);
MARLO_OPEN_NAMESPACE(GameFlow);
MARLO_OPEN_NAMESPACE(Inputs);
MARLO_OPEN_NAMESPACE(Interactive);
MARLO_OPEN_NAMESPACE(Languages);
MARLO_OPEN_NAMESPACE(NPCs);
MARLO_OPEN_NAMESPACE(Panoramics);
MARLO_OPEN_NAMESPACE(Puzzles);
MARLO_OPEN_NAMESPACE(Settings);
MARLO_OPEN_NAMESPACE(Transitions);
MARLO_OPEN_NAMESPACE(UI);
MARLO_OPEN_NAMESPACE(Utilities);

}  // namespace Marlo

#undef MARLO_OPEN_NAMESPACE
