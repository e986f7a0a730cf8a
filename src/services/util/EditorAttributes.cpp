/*
 * Registers a component and an asset type, neither with reflected fields.
 */
#include "services/util/EditorAttributes.h"

namespace Marlo {

REGISTER_TYPE(InfoDrawer, Component);
REGISTER_TYPE(ExpandableScriptableObject, Asset);

}  // namespace Marlo
