#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles::PuzzlePaintHelper {

// The colour tests of the painting puzzles. None of them looks at alpha.

inline constexpr float RGB_EQUAL_THRESHOLD = 0.01f;
inline constexpr float RGB_EQUAL_THRESHOLD_LEASE = 0.07f;

inline float SqrSum(Vec3 vector) { return glm::dot(vector, vector); }

inline bool FastDistanceCompare(Vec3 left, Vec3 right, float threshold) {
    return SqrSum(left - right) < threshold * threshold;
}

inline bool ColorRGBEqual(Color left, Color right) {
    return FastDistanceCompare(left.ToVec4(), right.ToVec4(), RGB_EQUAL_THRESHOLD);
}

inline bool ColorRGBEqualLease(Color left, Color right) {
    return FastDistanceCompare(left.ToVec4(), right.ToVec4(), RGB_EQUAL_THRESHOLD_LEASE);
}

/// Region maps are grey, so red stands for all three channels.
inline bool GrayscaleEqual(Color left, Color right) { return std::abs(left.r - right.r) < RGB_EQUAL_THRESHOLD; }

}  // namespace Marlo::Puzzles::PuzzlePaintHelper
