#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "services/Marlo.h"

namespace Marlo {

struct Sample {
    float Time = 0;
    Quat Orientation = NO_ROTATION;

    /// Negative when `x` is the earlier one.
    static int Compare(const Sample& x, const Sample& y) { return (x.Time > y.Time) - (x.Time < y.Time); }

    static void Reflect(TypeBuilder<Sample>& type);
};

/// The sway of a walk, which the camera replays on the way into a street.
class WalkPatternSaveFile : public Asset {
public:
    std::vector<Sample> Samples;  ///< In order of time.
    AnimationCurve ZoomFOVCurve;

    /// The time of the curve's last key.
    float Duration() const { return ZoomFOVCurve.Keys().empty() ? 0 : ZoomFOVCurve.Keys().back().time; }
    /// Makes every orientation relative to the first.
    void AlignOrientation();
    /// Drops the samples that come after the curve's end.
    void CutRedundantSamples();

    static void Reflect(TypeBuilder<WalkPatternSaveFile>& type);
};

namespace WalkPatternHelper {
/// The sample at `time`, or one beside it. Throws without samples.
const Sample& BinarySearchSample(const std::vector<Sample>& samples, float time);
}  // namespace WalkPatternHelper

}  // namespace Marlo
