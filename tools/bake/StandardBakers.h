#pragma once

#include "bake/Bakery.h"

namespace Bake {

class Style;

/// A baker for every kind of source that the game has. The style must outlive them.
Bakers StandardBakers(const Path& contentFolder, const Style& style);

}  // namespace Bake
