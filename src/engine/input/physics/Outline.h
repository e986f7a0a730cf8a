#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// A closed polygon in a plane, convex or not.
using Outline = std::span<const Vec2>;

/// Whether the point lies inside, by the even-odd rule.
bool OutlineContains(Outline outline, Vec2 point);
/// The upright box around it; empty for no corners.
Rect OutlineBounds(Outline outline);
/// Whether two outlines cross, or one holds the other.
bool OutlinesOverlap(Outline first, Outline second);

}  // namespace Engine
