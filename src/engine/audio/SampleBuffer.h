#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Decoded sound. A frame is one sample of each channel; all positions and lengths "in samples" count frames.
struct SampleBuffer {
    /// A 16-bit sample's value is its number over this, exactly as a float.
    static constexpr float SHORT_SCALE = 1.0f / 32768;

    int SampleRate = 44100;
    int Channels = 1;            ///< 1 or 2.
    std::vector<float> Samples;  ///< Interleaved, -1 to 1.
    /// In place of `Samples`, for a sound decoded from 16-bit samples: the same values in half the room.
    std::vector<std::int16_t> ShortSamples;

    std::int64_t FrameCount() const {
        return static_cast<std::int64_t>(Samples.size() + ShortSamples.size()) / Channels;
    }
    double Seconds() const { return static_cast<double>(FrameCount()) / SampleRate; }
    /// The value of an interleaved sample, whichever way it is kept.
    float At(std::size_t index) const {
        return ShortSamples.empty() ? Samples[index] : static_cast<float>(ShortSamples[index]) * SHORT_SCALE;
    }
};

}  // namespace Engine
