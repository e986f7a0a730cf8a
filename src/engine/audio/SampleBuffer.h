#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Decoded sound. A frame is one sample of each channel; all positions and lengths "in samples" count frames.
struct SampleBuffer {
    int SampleRate = 44100;
    int Channels = 1;            ///< 1 or 2.
    std::vector<float> Samples;  ///< Interleaved, -1 to 1.

    std::int64_t FrameCount() const { return static_cast<std::int64_t>(Samples.size()) / Channels; }
    double Seconds() const { return static_cast<double>(FrameCount()) / SampleRate; }
};

}  // namespace Engine
