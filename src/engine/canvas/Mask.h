#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shows the children only where the graphic on this object is at least half opaque, whatever its colour.
/// Pointers reach them inside its rectangle.
class Mask final : public Component {
public:
    bool ShowGraphic = true;

    static void Reflect(TypeBuilder<Mask>& type);
};

/// Shows the children, and lets pointers reach them, only inside this object's rectangle. It is
/// cheaper than a Mask and needs no graphic, but must stand upright on the screen.
class RectMask final : public Component {};

}  // namespace Engine
