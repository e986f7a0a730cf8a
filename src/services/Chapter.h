#pragma once

#include "services/Marlo.h"

// Save files hold these by number.
namespace Marlo {

enum class Chapter { Unknown, Ch1, Ch2, Ch3, Ch4, Ch5, Ch6, DLC1, DLC2, DLC3, DLC4, Max };
REFLECT_ENUM(Chapter, Unknown, Ch1, Ch2, Ch3, Ch4, Ch5, Ch6, DLC1, DLC2, DLC3, DLC4, Max)

/// Which story is played: `Ingame` is the main one, `DLC` the second.
enum class FlowMode { Unknown, Ingame, DLC };
REFLECT_ENUM(FlowMode, Unknown, Ingame, DLC)

namespace ChapterHelper {

/// In a mask of chapters, bit n stands for chapter n.
constexpr bool IsMasked(int mask, Chapter chapter) {
    return (static_cast<unsigned>(mask) >> (static_cast<unsigned>(chapter) % 32) & 1) != 0;
}

}  // namespace ChapterHelper
}  // namespace Marlo
