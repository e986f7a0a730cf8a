#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::size_t RAMP_FRAMES = 128;  ///< About 3 ms.
constexpr std::size_t STEREO = 2;

LoopRange Resolve(LoopRange loop, std::int64_t frameCount) {
    const std::int64_t end = loop.End > 0 ? std::min(loop.End, frameCount) : frameCount;
    return {loop.Start >= 0 && loop.Start < end ? loop.Start : 0, end};
}

}  // namespace

Voice::Voice(std::shared_ptr<const SampleBuffer> sound, const VoiceControls& controls, double startFrame,
             LoopRange loop)
    : m_sound(std::move(sound)), m_loop(Resolve(loop, m_sound->FrameCount())), m_controls(controls) {
    Advance(startFrame > 0 ? startFrame : 0);
}

void Voice::SetControls(const VoiceControls& controls) {
    const std::scoped_lock lock(m_mutex);
    m_controls = controls;
}

VoiceControls Voice::Controls() const {
    const std::scoped_lock lock(m_mutex);
    return m_controls;
}

double Voice::Position() const {
    const std::scoped_lock lock(m_mutex);
    return m_position;
}

void Voice::Stop() {
    const std::scoped_lock lock(m_mutex);
    m_isStopped = true;
}

bool Voice::HasEnded() const {
    const std::scoped_lock lock(m_mutex);
    return m_isStopped || m_isAtEnd;
}

bool Voice::MixInto(std::span<float> output, int outputRate) {
    const std::scoped_lock lock(m_mutex);
    if (m_controls.IsPaused) {
        return !m_isStopped;
    }
    const float gain = m_isStopped ? 0 : m_controls.Gain;
    const float startGain = m_heardGain.value_or(gain);
    m_heardGain = gain;

    const double step = Step(outputRate);
    const std::int64_t channels = m_sound->Channels;
    const std::int64_t lastFrame = m_sound->FrameCount() - 1;
    const float* samples = m_sound->Samples.data();
    const std::size_t frameCount = output.size() / STEREO;
    const float rampLength = static_cast<float>(std::min(frameCount, RAMP_FRAMES));

    for (std::size_t frame = 0; frame < frameCount && !m_isAtEnd; ++frame) {
        const auto before = static_cast<std::int64_t>(m_position);
        const bool isAtSeam = m_controls.IsLooping && before + 1 == m_loop.End;
        const std::int64_t after = isAtSeam ? m_loop.Start : std::min(before + 1, lastFrame);
        const auto between = static_cast<float>(m_position - static_cast<double>(before));
        const float rampedGain = std::lerp(startGain, gain, std::min(static_cast<float>(frame + 1) / rampLength, 1.0f));

        for (std::size_t side = 0; side < STEREO; ++side) {
            const std::int64_t channel = std::min(static_cast<std::int64_t>(side), channels - 1);
            const float first = samples[before * channels + channel];
            const float second = samples[after * channels + channel];
            output[frame * STEREO + side] += rampedGain * (first + (second - first) * between);
        }
        Advance(step);
    }
    return !m_isStopped && !m_isAtEnd;
}

bool Voice::Skip(std::size_t frameCount, int outputRate) {
    const std::scoped_lock lock(m_mutex);
    if (!m_controls.IsPaused) {
        Advance(Step(outputRate) * static_cast<double>(frameCount));
    }
    return !m_isStopped && !m_isAtEnd;
}

double Voice::Step(int outputRate) const {
    const double pitch = m_controls.Pitch > 0 ? m_controls.Pitch : 0;
    return pitch * m_sound->SampleRate / outputRate;
}

void Voice::Advance(double frames) {
    m_position += frames;
    const auto loopStart = static_cast<double>(m_loop.Start);
    const auto loopEnd = static_cast<double>(m_loop.End);
    if (m_controls.IsLooping && m_position >= loopEnd && loopEnd > 0) {
        m_position = loopStart + std::fmod(m_position - loopStart, loopEnd - loopStart);
    }
    if (!(m_position < static_cast<double>(m_sound->FrameCount()))) {
        m_position = static_cast<double>(m_sound->FrameCount());
        m_isAtEnd = true;
    }
}

}  // namespace Engine
