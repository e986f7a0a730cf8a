/*
 * Compares two sample grids index by index, so both must come from scans of the same shape. One
 * function measures how much of a region is painted, and the other two write marks into a caller's
 * array, which needs a place for every sample. An `input` with zero alpha leaves both the marks
 * and the grid untouched.
 */
#include "painting/puzzles/judging/AreaColorRecognizerHelper.h"

#include <algorithm>

#include "painting/kit/PuzzlePaintHelper.h"

namespace Marlo::Puzzles::AreaColorRecognizerHelper {

namespace {

// Equal lengths are what lets the loops use one index for both grids.
bool CanCompare(const AreaColorSampler& left, const AreaColorSampler& right) {
    if (left.SampleData().size() != right.SampleData().size()) {
        Log::Error("Sample length not equal!");
        return false;
    }
    return true;
}

}  // namespace

float CheckRegionColorCoveredPercentage(const AreaColorSampler& regions, const AreaColorSampler& painting,
                                        Color regionColor) {
    if (!CanCompare(regions, painting)) {
        return 0;
    }
    float inRegion = 0;
    float covered = 0;
    for (std::size_t index = 0; index < regions.SampleData().size(); ++index) {
        const Color region = regions.SampleData()[index];
        if (region.a > AreaColorSampler::Eplision && PuzzlePaintHelper::GrayscaleEqual(region, regionColor)) {
            ++inRegion;
            covered += painting.SampleData()[index].a >= AreaColorSampler::Eplision ? 1 : 0;
        }
    }
    // A region with 200 samples, 150 of them painted, gives 0.75.
    return covered / inRegion;
}

void ColorOnDifferentSamples(const AreaColorSampler& base, AreaColorSampler& coloring, Color input,
                             std::span<int> painted) {
    if (input.a == 0 || !CanCompare(base, coloring)) {
        return;
    }
    for (std::size_t index = 0; index < base.SampleData().size(); ++index) {
        Color& sample = coloring.SampleData()[index];
        // Samples that already match the base are left out, so unchanged ground gets no mark even
        // if it is close to `input`.
        if (!PuzzlePaintHelper::ColorRGBEqual(base.SampleData()[index], sample) &&
            PuzzlePaintHelper::ColorRGBEqualLease(input, sample)) {
            sample = input.WithAlpha(1);
            painted[index] = 1;
        }
    }
}

void GrayScaleColorDifferentNode(const AreaColorSampler& base, const AreaColorSampler& coloring, Color input,
                                 std::span<int> painted) {
    if (input.a == 0 || !CanCompare(base, coloring)) {
        return;
    }
    // This writes 0 as well as 1 and so replaces earlier marks, whereas `ColorOnDifferentSamples`
    // leaves unmatched places as they were.
    std::ranges::transform(coloring.SampleData(), painted.begin(), [](Color sample) { return sample.a > 0 ? 1 : 0; });
}

}  // namespace Marlo::Puzzles::AreaColorRecognizerHelper
