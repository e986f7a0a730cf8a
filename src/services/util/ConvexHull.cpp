/*
 * Builds a convex hull by sorting the points by x, then y, and walking them from last to first
 * while two chains grow, one along each side. A chain drops its newest corners for as long as the
 * next point makes them needless.
 */
#include "services/util/ConvexHull.h"

#include <algorithm>

namespace Marlo::ConvexHull {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::vector<Vec2> ComputeConvexHull(std::vector<Vec2>& points, bool sortInPlace) {
    // Sorting a copy keeps the caller's order; with `sortInPlace` the caller's list stays sorted.
    if (!sortInPlace) {
        std::vector<Vec2> copy = points;
        return ComputeConvexHull(copy, true);
    }
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });

    // One chain grows at each end of the list, and the two share their first point.
    CircularList hull;
    // Both counts include the shared first point, so a count above 1 means there is a corner to
    // drop without eating into the other chain.
    int backCount = 0;
    int frontCount = 0;
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        // Zero counts as well, so points along a straight edge go: of (2,0), (1,0) and (0,0) the
        // middle one is dropped.
        for (; backCount > 1 && Cross(hull.Last() - hull[hull.size() - 2], *point - hull.Last()) >= 0; --backCount) {
            hull.PopLast();
        }
        hull.PushLast(*point);
        ++backCount;

        for (; frontCount > 1 && Cross(hull.First() - hull[1], *point - hull.First()) <= 0; --frontCount) {
            hull.PopFirst();
        }
        // The back chain has already added the very first point.
        if (frontCount++ > 0) {
            hull.PushFirst(*point);
        }
    }
    if (!hull.empty()) {
        // Both chains end in the last point visited, so one copy is removed.
        hull.PopLast();
    }
    return {hull.begin(), hull.end()};
}

}  // namespace Marlo::ConvexHull
