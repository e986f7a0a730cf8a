/*
 * Registers both mask components; only Mask has a setting to reflect.
 */
#include "engine/canvas/Mask.h"

namespace Engine {

REGISTER_TYPE(Mask, Component);
REGISTER_TYPE(RectMask, Component);

void Mask::Reflect(TypeBuilder<Mask>& type) { type.Field("showGraphic", &Mask::ShowGraphic); }

}  // namespace Engine
