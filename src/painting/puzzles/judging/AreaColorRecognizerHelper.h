#pragma once

#include <span>

#include "painting/puzzles/judging/AreaColorSampler.h"
#include "services/Marlo.h"

namespace Marlo::Puzzles::AreaColorRecognizerHelper {

// Comparisons of two grids. For grids of different lengths each logs an error and does nothing.

/// The share of a region's samples that have paint. It is not a number for a region without samples, and so passes
/// no threshold.
float CheckRegionColorCoveredPercentage(const AreaColorSampler& regions, const AreaColorSampler& painting,
                                        Color regionColor);

/// Where `coloring` differs from `base` and is nearly `input`, makes it exactly that and marks the sample with 1.
void ColorOnDifferentSamples(const AreaColorSampler& base, AreaColorSampler& coloring, Color input,
                             std::span<int> painted);
/// Marks each sample with whether `coloring` has any paint there.
void GrayScaleColorDifferentNode(const AreaColorSampler& base, const AreaColorSampler& coloring, Color input,
                                 std::span<int> painted);

}  // namespace Marlo::Puzzles::AreaColorRecognizerHelper
