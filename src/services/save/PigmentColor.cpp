/*
 * Names the six palette flags for the engine's reflection. The colours `Unknown` and `Black` have
 * no flag, so a palette cannot show them.
 */
#include "services/save/PigmentColor.h"

namespace Marlo::Common {

void ColorSwitch::Reflect(TypeBuilder<ColorSwitch>& type) {
    type.Field("ShowWhite", &ColorSwitch::ShowWhite)
        .Field("ShowGreen", &ColorSwitch::ShowGreen)
        .Field("ShowBlue", &ColorSwitch::ShowBlue)
        .Field("ShowYellow", &ColorSwitch::ShowYellow)
        .Field("ShowRed", &ColorSwitch::ShowRed)
        .Field("ShowPurple", &ColorSwitch::ShowPurple);
}

}  // namespace Marlo::Common
