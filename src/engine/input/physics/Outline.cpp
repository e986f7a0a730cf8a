/*
 * Tests closed polygons for containment and overlap and measures their bounds. The loops over
 * edges start with the last corner as the previous one, which includes the closing edge.
 */
#include "engine/input/physics/Outline.h"

namespace Engine {
namespace {

/// Whether the two points lie on different sides of the line through `from` and `to`.
bool Straddles(Vec2 from, Vec2 to, Vec2 first, Vec2 second) {
    // The sign of the dot product tells the side. From (0, 0) to (2, 0) the normal is (0, 2), so
    // (1, 1) gives 2 and (1, -1) gives -2: different sides.
    const Vec2 normal(from.y - to.y, to.x - from.x);
    return (glm::dot(normal, first - from) > 0.0f) != (glm::dot(normal, second - from) > 0.0f);
}

bool CrossesSegment(Outline outline, Vec2 from, Vec2 to) {
    Vec2 previous = outline.back();
    for (const Vec2 corner : outline) {
        // Either test alone would only show that an edge crosses the other's endless line.
        if (Straddles(from, to, previous, corner) && Straddles(previous, corner, from, to)) {
            return true;
        }
        previous = corner;
    }
    return false;
}

}  // namespace

bool OutlineContains(Outline outline, Vec2 point) {
    if (outline.empty()) {
        return false;
    }
    bool isInside = false;
    Vec2 previous = outline.back();
    for (const Vec2 corner : outline) {
        // A corner level with the point counts as below it, so a corner shared by two edges is not
        // counted twice, and a level edge is skipped before the division by its height.
        if ((corner.y > point.y) != (previous.y > point.y)) {
            const float along = (point.y - corner.y) / (previous.y - corner.y);
            if (point.x < corner.x + along * (previous.x - corner.x)) {
                isInside = !isInside;
            }
        }
        previous = corner;
    }
    return isInside;
}

Rect OutlineBounds(Outline outline) {
    if (outline.empty()) {
        return {};
    }
    Vec2 min = outline.front();
    Vec2 max = min;
    for (const Vec2 corner : outline) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromCorners(min, max);
}

bool OutlinesOverlap(Outline first, Outline second) {
    if (first.empty() || second.empty()) {
        return false;
    }
    // If no edges cross, the outlines are apart or one holds the other entirely, so one corner of
    // each is enough here.
    if (OutlineContains(first, second.front()) || OutlineContains(second, first.front())) {
        return true;
    }
    Vec2 previous = first.back();
    for (const Vec2 corner : first) {
        if (CrossesSegment(second, previous, corner)) {
            return true;
        }
        previous = corner;
    }
    return false;
}

}  // namespace Engine
