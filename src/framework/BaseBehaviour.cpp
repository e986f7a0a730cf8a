/*
 * Records the object's local position and layer when the component is created.
 */
#include "framework/BaseBehaviour.h"

namespace Orvin {

REGISTER_TYPE(BaseBehaviour, Component);

void BaseBehaviour::OnCreate() {
    OriginPosition = GetTransform().LocalPosition();
    OriginLayer = Owner().Layer();
}

}  // namespace Orvin
