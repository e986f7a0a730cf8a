/*
 * Builds sample buffers with predictable values, packs them as WAV bytes and reads back what the
 * audio system mixed. `WavFile` nests chunks, each a name, a size and its content. The listening
 * helpers build on `TakeMix`, which uses up the capture, so two calls in a row do not see the same
 * samples.
 */
#include "support/Sounds.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace Engine::Sounds {
namespace {

template <class T>
std::string BytesOf(T value) {
    // The bytes come in the machine's own order, which fits WAV on a little-endian one.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Chunk(const std::string& name, const std::string& content) {
    // The size counts the content alone, without the 8 bytes of name and size. The contents made
    // here have even lengths, so no padding byte is needed.
    return name + BytesOf<std::uint32_t>(content.size()) + content;
}

}  // namespace

SampleBuffer Steady(float level, double seconds) { return {RATE, 1, std::vector(std::lround(seconds * RATE), level)}; }

SampleBuffer Ramp(double seconds) {
    SampleBuffer sound = Steady(0, seconds);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index) {
        // Divides by the count, so 1 itself is not reached: four samples would be 0, 0.25, 0.5 and
        // 0.75.
        sound.Samples[index] = static_cast<float>(index) / static_cast<float>(sound.Samples.size());
    }
    return sound;
}

std::string WavFile(const SampleBuffer& sound) {
    constexpr std::uint16_t FLOAT_SAMPLES = 3;
    constexpr std::uint16_t BITS_PER_SAMPLE = 32;
    const std::size_t frameSize = sound.Channels * sizeof(float);
    // Sixteen bytes in the order the format fixes. Mono at 44100 gives 176400 bytes a second and
    // frames of 4 bytes.
    const std::string format = BytesOf(FLOAT_SAMPLES) + BytesOf<std::uint16_t>(sound.Channels) +
                               BytesOf<std::uint32_t>(sound.SampleRate) +
                               BytesOf<std::uint32_t>(sound.SampleRate * frameSize) +
                               BytesOf<std::uint16_t>(frameSize) + BytesOf(BITS_PER_SAMPLE);
    const std::string data(reinterpret_cast<const char*>(sound.Samples.data()), sound.Samples.size() * sizeof(float));
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

std::vector<float> TakeMix() {
    const SampleBuffer mix = AudioSystem::Get().TakeCapture();
    std::vector<float> left;
    // Samples are interleaved, so a step of one frame stays on the left channel.
    for (std::size_t index = 0; index < mix.Samples.size(); index += mix.Channels) {
        left.push_back(mix.Samples[index]);
    }
    return left;
}

float TakeLevel() {
    const std::vector<float> mix = TakeMix();
    // With nothing mixed the index wraps around to a huge one, and `at` throws.
    return mix.at(mix.size() - 1);
}

float Peak(std::span<const float> samples) {
    // Negative samples count by their size, and an empty span gives 0.
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

std::vector<float> ValuesOf(const SampleBuffer& sound) {
    std::vector<float> values(sound.Samples.size() + sound.ShortSamples.size());
    for (std::size_t index = 0; index < values.size(); ++index) {
        values[index] = sound.At(index);
    }
    return values;
}

}  // namespace Engine::Sounds
