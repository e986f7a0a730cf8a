#pragma once

#include <deque>
#include <vector>

#include "services/Marlo.h"

namespace Marlo::ConvexHull {

/// A list that grows and shrinks at both ends.
class CircularList : public std::deque<Vec2> {
public:
    Vec2& First() { return front(); }
    Vec2& Last() { return back(); }
    void PushFirst(Vec2 point) { push_front(point); }
    void PushLast(Vec2 point) { push_back(point); }
    void PopFirst() { pop_front(); }
    void PopLast() { pop_back(); }
};

/// The corners of the smallest convex shape around the points, each once.
std::vector<Vec2> ComputeConvexHull(std::vector<Vec2>& points, bool sortInPlace = false);

}  // namespace Marlo::ConvexHull
