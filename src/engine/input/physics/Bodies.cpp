/*
 * Registers the two body types, which are markers without behaviour of their own.
 */
#include "engine/input/physics/Bodies.h"

namespace Engine {

REGISTER_TYPE(Body2D, Component);
REGISTER_TYPE(Body, Component);

}  // namespace Engine
