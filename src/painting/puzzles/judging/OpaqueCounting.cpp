/*
 * Marks each pixel in a parallel job, then divides the sum of the marks by the pixel count.
 */
#include "painting/puzzles/judging/OpaqueCounting.h"

#include <numeric>

#include "engine/render/Texture2D.h"
#include "engine/system/JobHandle.h"

namespace Marlo::Puzzles {

float OpaqueCounting::GetOpaqueRate(const Texture2D& texture) const {
    std::vector<std::uint8_t> counts(texture.GetPixels32().size());
    const OpaqueCountJob job{texture.GetPixels32(), counts};
    // `Complete` has to come before the sum, which reads what the job writes.
    JobHandle::Schedule(counts.size(), [job](std::size_t index) { job.Execute(index); }).Complete();
    return static_cast<float>(std::accumulate(counts.begin(), counts.end(), 0)) / counts.size();
}

}  // namespace Marlo::Puzzles
