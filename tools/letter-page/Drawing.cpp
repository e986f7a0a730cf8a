/*
 * Finds the box around a drawing by widening an inside-out box point by point; without points it
 * stays inside out, with min above max.
 */
#include "letter-page/Drawing.h"

#include <glm/common.hpp>
#include <limits>

namespace Letters {

Bounds BoundsOf(const Drawing& drawing) {
    Bounds bounds{Point(std::numeric_limits<float>::max()), Point(std::numeric_limits<float>::lowest())};
    for (const Stroke& stroke : drawing) {
        for (const Point& point : stroke) {
            bounds.min = glm::min(bounds.min, point);
            bounds.max = glm::max(bounds.max, point);
        }
    }
    return bounds;
}

}  // namespace Letters
