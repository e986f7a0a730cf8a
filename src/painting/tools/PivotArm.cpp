/*
 * Registers the arm pose component, which reflects no fields of its own.
 */
#include "painting/tools/PivotArm.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PivotArm, Component);

}  // namespace Marlo::Puzzles
