#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace Letters {

/// A place on the page, y up.
using Point = glm::vec2;

/// The path of the pen from touching the page to leaving it.
using Stroke = std::vector<Point>;

/// Everything written in one attempt.
using Drawing = std::vector<Stroke>;

struct Bounds {
    Point min;
    Point max;

    Point Size() const { return max - min; }
    Point Centre() const { return (min + max) / 2.0f; }
};

/// The box around a drawing that has at least one point.
Bounds BoundsOf(const Drawing& drawing);

/// Replaces every point by `move(point)`.
template <class Move>
void Transform(Drawing& drawing, Move move) {
    for (Stroke& stroke : drawing) {
        for (Point& point : stroke) {
            point = move(point);
        }
    }
}

}  // namespace Letters
