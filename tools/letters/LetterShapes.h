#pragma once

#include <vector>

#include "letter-page/Drawing.h"

namespace Letters {

/// A point that the pen passes through: smoothly, or stopping to change direction.
struct Knot {
    Point position;
    bool isCorner = false;
};

/// The knots of one stroke.
using Outline = std::vector<Knot>;

/// One way of writing a letter, as strokes in writing order. Each stroke is any one of its alternatives, and an empty
/// alternative leaves the stroke out.
struct LetterShape {
    std::vector<std::vector<Outline>> strokes;
};

/// The ways of writing a Latin letter, in a box about 100 high. Throws std::out_of_range for another character.
const std::vector<LetterShape>& ShapesOf(char letter);

}  // namespace Letters
