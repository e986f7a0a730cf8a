/*
 * Prepares the recorded samples of a walk for replay and finds one by its time. Both the cutting
 * and the search rely on the samples being in order of time.
 */
#include "services/camera/WalkPattern.h"

#include <algorithm>

namespace Marlo {

void Sample::Reflect(TypeBuilder<Sample>& type) {
    type.Field("Time", &Sample::Time).Field("Orientation", &Sample::Orientation);
}

REGISTER_TYPE(WalkPatternSaveFile, Asset);

void WalkPatternSaveFile::Reflect(TypeBuilder<WalkPatternSaveFile>& type) {
    type.Field("Samples", &WalkPatternSaveFile::Samples).Field("ZoomFOVCurve", &WalkPatternSaveFile::ZoomFOVCurve);
}

void WalkPatternSaveFile::AlignOrientation() {
    // Taken before the loop, which turns the first sample itself into no rotation. Without
    // samples, at throws.
    const Quat inverse = glm::inverse(Samples.at(0).Orientation);
    for (Sample& sample : Samples) {
        sample.Orientation = inverse * sample.Orientation;
    }
}

void WalkPatternSaveFile::CutRedundantSamples() {
    Samples.erase(std::ranges::find_if(Samples, [this](const Sample& sample) { return sample.Time > Duration(); }),
                  Samples.end());
}

const Sample& WalkPatternHelper::BinarySearchSample(const std::vector<Sample>& samples, float time) {
    int low = 0;
    int high = static_cast<int>(samples.size()) - 1;
    int middle = 0;
    while (high >= low) {
        middle = low + (high - low) / 2;
        if (samples[middle].Time == time) {
            break;
        }
        if (samples[middle].Time > time) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    // Without an exact match this is the last sample probed, which need not be the nearest: for
    // times 0, 1 and 2, asking for 0.6 probes 1, then 0, and returns the one at 0.
    return samples.at(middle);
}

}  // namespace Marlo
