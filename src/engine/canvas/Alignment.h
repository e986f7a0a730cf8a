#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Math.h"

namespace Engine {

/// Where something smaller sits inside a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
REFLECT_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that lies to the left (x) and above (y): 0, 0.5 or 1.
inline Vec2 SpareRoomBefore(Alignment alignment) {
    constexpr int COLUMNS = 3;
    const int index = static_cast<int>(alignment);
    return Vec2(index % COLUMNS, index / COLUMNS) / 2.0f;
}

}  // namespace Engine
