#pragma once

#include "bake/sound/Recipe.h"

namespace Bake {

constexpr int SAMPLE_RATE = 44100;

struct StereoSample {
    float left = 0;
    float right = 0;
};

using Sound = std::vector<StereoSample>;

/// The sample at which a beat of the recipe falls.
size_t SampleAt(const Recipe& recipe, double beat);

/// Plays the recipe, the same way every time. A loop comes out exactly as long as its intro and loop, with what
/// rings past its end folded round to the loop's start, so that it repeats without a seam. Throws when it is silent.
Sound Synthesize(const Recipe& recipe);

}  // namespace Bake
