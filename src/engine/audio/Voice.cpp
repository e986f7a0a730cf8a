/*
 * Plays one sound into a stereo mix: a fractional playhead steps through the samples, neighbouring
 * frames are blended, and the result is added to the output. MixInto and Skip first take up
 * whatever the stream has decoded since, then move the playhead through Advance, which wraps loops
 * and finds the end. AwaitSamples, called before a mix, waits until the frames it will read are
 * there. Step, TakeArrivedSound, TakeSound and Advance lock nothing themselves: outside the
 * constructor, their callers hold the mutex.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr std::size_t RAMP_FRAMES = 128;  ///< About 3 ms.
constexpr std::size_t STEREO = 2;

// Larger than any real position, so that a sound still being decoded does not seem to end.
constexpr std::int64_t UNKNOWN_LENGTH = std::numeric_limits<std::int64_t>::max();
/// Frames beyond the playhead that a mix may read besides those it steps over: the one it blends with, and one
/// for rounding.
constexpr double FRAMES_READ_AHEAD = 2;

float ValueOf(float sample) { return sample; }
float ValueOf(std::int16_t sample) { return static_cast<float>(sample) * SampleBuffer::SHORT_SCALE; }

/// With only the first block known, an end beyond it is not known either: the sound may be shorter.
LoopRange Resolve(LoopRange loop, std::int64_t knownFrames, bool isWhole) {
    const std::int64_t length = isWhole ? knownFrames : UNKNOWN_LENGTH;
    // A loop from 1000 to 50000 with 22050 frames known has no end yet; once 176400 are known it
    // ends at 50000, and in a whole sound of 40000 frames it ends at 40000.
    const bool isEndKnown = loop.End > 0 && (isWhole || loop.End <= knownFrames);
    const std::int64_t end = isEndKnown ? std::min(loop.End, length) : length;
    return {loop.Start >= 0 && loop.Start < end ? loop.Start : 0, end};
}

}  // namespace

Voice::Voice(std::shared_ptr<const SoundStream> sound, const VoiceControls& controls, double startFrame, LoopRange loop)
    : m_stream(std::move(sound)), m_wantedLoop(loop), m_controls(controls) {
    m_sound = m_stream->Arrived(m_isWhole);
    m_frameCount = m_isWhole ? m_sound->FrameCount() : UNKNOWN_LENGTH;
    m_loop = Resolve(m_wantedLoop, m_sound->FrameCount(), m_isWhole);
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

// Only sets a mark: the next MixInto ramps the gain down to 0 and then returns false, which avoids
// a click.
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
    TakeArrivedSound();
    // The heard gain is left alone, so a resumed voice ramps from the gain at which it was last
    // heard.
    if (m_controls.IsPaused) {
        return !m_isStopped;
    }
    const float gain = m_isStopped ? 0 : m_controls.Gain;
    // The first mix has no earlier gain and starts at full gain, which keeps a sound's attack.
    const float startGain = m_heardGain.value_or(gain);
    m_heardGain = gain;

    const double step = Step(outputRate);
    const std::int64_t channels = m_sound->Channels;
    const std::int64_t lastFrame = m_frameCount - 1;
    const std::int64_t arrivedFrames = m_sound->FrameCount();
    const std::size_t frameCount = output.size() / STEREO;
    // A block shorter than the ramp still completes it, so the gain stored above is the one really
    // reached.
    const float rampLength = static_cast<float>(std::min(frameCount, RAMP_FRAMES));
    const auto mix = [&](const auto* samples) {
        for (std::size_t frame = 0; frame < frameCount && !m_isAtEnd; ++frame) {
            const auto before = static_cast<std::int64_t>(m_position);
            // The last frame of a loop blends into the loop's first, which leaves no gap: in a
            // loop from 20 to 100, position 99.25 mixes three quarters of frame 99 with a quarter
            // of frame 20. Without a loop, the sound's last frame blends with itself.
            const bool isAtSeam = m_controls.IsLooping && before + 1 == m_loop.End;
            const std::int64_t after = isAtSeam ? m_loop.Start : std::min(before + 1, lastFrame);
            const auto between = static_cast<float>(m_position - static_cast<double>(before));
            const float rampedGain =
                std::lerp(startGain, gain, std::min(static_cast<float>(frame + 1) / rampLength, 1.0f));
            if (std::max(before, after) >= arrivedFrames) {
                Advance(step);  // A sound card does not wait for the decoder: what has not arrived is not heard.
                continue;
            }

            for (std::size_t side = 0; side < STEREO; ++side) {
                // A mono sound has only channel 0, which goes to both sides.
                const std::int64_t channel = std::min(static_cast<std::int64_t>(side), channels - 1);
                const float first = ValueOf(samples[before * channels + channel]);
                const float second = ValueOf(samples[after * channels + channel]);
                output[frame * STEREO + side] += rampedGain * (first + (second - first) * between);
            }
            Advance(step);
        }
    };
    // The kind of sample is chosen once here rather than for each sample. An empty sound is
    // already at its end, so nothing is read from it.
    if (m_sound->ShortSamples.empty()) {
        mix(m_sound->Samples.data());
    } else {
        mix(m_sound->ShortSamples.data());
    }
    return !m_isStopped && !m_isAtEnd;
}

bool Voice::Skip(std::size_t frameCount, int outputRate) {
    const std::scoped_lock lock(m_mutex);
    TakeArrivedSound();
    if (!m_controls.IsPaused) {
        Advance(Step(outputRate) * static_cast<double>(frameCount));
    }
    return !m_isStopped && !m_isAtEnd;
}

void Voice::AwaitSamples(std::size_t frameCount, int outputRate) {
    const std::scoped_lock lock(m_mutex);
    TakeArrivedSound();
    // At position 21500, a step of 1 and 1024 frames, this is 22526, so a first block of 22050
    // frames is not enough and the voice waits.
    const double furthest = m_position + Step(outputRate) * static_cast<double>(frameCount) + FRAMES_READ_AHEAD;
    if (!m_isWhole && !(furthest < static_cast<double>(m_sound->FrameCount()))) {
        bool isWhole = false;
        auto sound = m_stream->Reaching(static_cast<std::int64_t>(std::ceil(furthest)), isWhole);
        TakeSound(std::move(sound), isWhole);
    }
}

double Voice::Step(int outputRate) const {
    // A pitch of 0 or less holds the playhead still. At pitch 1, a 44100 sound in a 48000 mix
    // steps 0.91875 frames.
    const double pitch = m_controls.Pitch > 0 ? m_controls.Pitch : 0;
    return pitch * m_stream->SampleRate() / outputRate;
}

void Voice::TakeArrivedSound() {
    if (!m_isWhole) {
        bool isWhole = false;
        auto sound = m_stream->Arrived(isWhole);
        TakeSound(std::move(sound), isWhole);
    }
}

void Voice::TakeSound(std::shared_ptr<const SampleBuffer> sound, bool isWhole) {
    if (isWhole) {
        m_sound = std::move(sound);
        m_isWhole = true;
        m_frameCount = m_sound->FrameCount();
        m_loop = Resolve(m_wantedLoop, m_frameCount, true);
        // The playhead may have run past an end that was unknown until now; a step of 0 wraps it
        // into the loop or ends the voice.
        Advance(0);
    } else if (sound->FrameCount() > m_sound->FrameCount()) {
        // The length is still unknown, but a loop's end may now lie within what has arrived.
        m_sound = std::move(sound);
        m_loop = Resolve(m_wantedLoop, m_sound->FrameCount(), false);
    }
}

void Voice::Advance(double frames) {
    m_position += frames;
    const auto loopStart = static_cast<double>(m_loop.Start);
    const auto loopEnd = static_cast<double>(m_loop.End);
    // A position of 130 in a loop from 20 to 100 becomes 20 + 110 mod 80, so 50, however many
    // rounds one step covers. The test for an end above 0 keeps an empty sound from dividing by 0.
    if (m_controls.IsLooping && m_position >= loopEnd && loopEnd > 0) {
        m_position = loopStart + std::fmod(m_position - loopStart, loopEnd - loopStart);
    }
    if (!(m_position < static_cast<double>(m_frameCount))) {
        m_position = static_cast<double>(m_frameCount);
        m_isAtEnd = true;
    }
}

}  // namespace Engine
