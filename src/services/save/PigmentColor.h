#pragma once

#include "services/Marlo.h"

namespace Marlo::Common {

enum class PigmentColor { Unknown = -1, White, Green, Blue, Yellow, Red, Purple, Black };
REFLECT_ENUM(PigmentColor, Unknown, White, Green, Blue, Yellow, Red, Purple, Black)

/// The light that a pigment is seen in.
enum class PigmentType { Day = 1, Night = 10 };
REFLECT_ENUM(PigmentType, Day, Night)

/// Which pigments a palette shows.
struct ColorSwitch {
    bool ShowWhite = false;
    bool ShowGreen = false;
    bool ShowBlue = false;
    bool ShowYellow = false;
    bool ShowRed = false;
    bool ShowPurple = false;

    static void Reflect(TypeBuilder<ColorSwitch>& type);
};

}  // namespace Marlo::Common
