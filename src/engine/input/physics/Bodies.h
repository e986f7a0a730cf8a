#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes one thing of the 2D colliders on its object and below it, down to the next body: its object gets their
/// hits and overlaps. Only transforms move it.
class Body2D : public Component {};

/// The same for 3D colliders.
class Body : public Component {};

}  // namespace Engine
