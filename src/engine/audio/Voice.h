#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "engine/audio/SampleBuffer.h"
#include "engine/audio/SoundStream.h"

namespace Engine {

/// What a voice's owner may change while it sounds.
struct VoiceControls {
    float Gain = 1;
    float Pitch = 1;
    int Priority = 128;  ///< 0 is the most important.
    bool IsLooping = false;
    bool IsPaused = false;
};

/// The frames that a looping voice repeats; what lies before them is heard once.
struct LoopRange {
    std::int64_t Start = 0;
    std::int64_t End = 0;  ///< One past the last frame; 0 means the end of the sound.
};

/// One sound on its way through the mixer. The main thread steers it while the mixer's thread renders it.
/// It shares its samples, so the clip they came from may be unloaded at any time.
/// Until the whole sound has been decoded it plays the longest beginning of it that has arrived, and what lies beyond
/// that is silent; every choice that needs the sound's length (where a loop ends, where the sound does) waits until it
/// is known.
class Voice {
public:
    Voice(std::shared_ptr<const SoundStream> sound, const VoiceControls& controls, double startFrame = 0,
          LoopRange loop = {});

    void SetControls(const VoiceControls& controls);
    VoiceControls Controls() const;

    /// The playhead, in frames of the sound.
    double Position() const;
    double Seconds() const { return Position() / m_stream->SampleRate(); }

    /// Ends the voice with a fade too short to hear, which avoids a click.
    void Stop();
    /// Whether it has been stopped or has reached its end.
    bool HasEnded() const;

    /// For the mixer: adds the next frames to interleaved stereo output. False once nothing is left to hear.
    bool MixInto(std::span<float> output, int outputRate);
    /// For the mixer: lets the frames pass unheard. False once nothing is left to hear.
    bool Skip(std::size_t frameCount, int outputRate);
    /// For a mixer on the engine's clock: waits for the samples that the next frames may reach, if they lie past
    /// what has arrived, so that a replay mixes the same samples however fast the worker is.
    void AwaitSamples(std::size_t frameCount, int outputRate);

private:
    double Step(int outputRate) const;
    void Advance(double frames);
    /// Takes what has arrived beyond what the voice holds, and makes the choices that waited for the length.
    void TakeArrivedSound();
    void TakeSound(std::shared_ptr<const SampleBuffer> sound, bool isWhole);

    const std::shared_ptr<const SoundStream> m_stream;
    const LoopRange m_wantedLoop;

    mutable std::mutex m_mutex;
    std::shared_ptr<const SampleBuffer> m_sound;  ///< A beginning of the sound, until the whole has arrived.
    bool m_isWhole = false;
    std::int64_t m_frameCount = 0;  ///< The sound's length; the largest number while it is not yet known.
    LoopRange m_loop;               ///< An end not yet known is the largest number.
    VoiceControls m_controls;
    double m_position = 0;
    std::optional<float> m_heardGain;  ///< Follows the wanted gain in a short ramp; none until first heard.
    bool m_isStopped = false;
    bool m_isAtEnd = false;
};

}  // namespace Engine
