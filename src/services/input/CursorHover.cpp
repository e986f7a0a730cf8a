/*
 * Registers the component with a fixed hover type and makes that type a reflected field.
 */
#include "services/input/CursorHover.h"

namespace Marlo {

REGISTER_TYPE(CursorHoverableBehaviour, Component);

void CursorHoverableBehaviour::Reflect(TypeBuilder<CursorHoverableBehaviour>& type) {
    type.Field("HoverObjectType", &CursorHoverableBehaviour::HoverObjectType);
}

}  // namespace Marlo
