#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/audio/SoundStream.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// The run's mixer and where it goes: the sound card, or the engine's clock when the run is headless or
/// simulated or the machine has no card.
class AudioSystem : public System {
public:
    static AudioSystem& Get() { return Runtime::Service<AudioSystem>(); }

    AudioSystem();

    VoiceMixer& Mixer() { return m_mixer; }

    /// Keeps a sound until its worker has decoded it, and then, in the next frame at the soonest, logs what went
    /// wrong, if anything did. A clip may thus let go of its sound at any time without waiting for the worker.
    void Follow(std::shared_ptr<const SoundStream> sound);

    /// From now on the mix of each frame is recorded in place of being played.
    void StartCapture();
    /// The stereo mix since the capture was started or last taken.
    SampleBuffer TakeCapture();

    void OnPhase(Phase phase) override;

private:
    VoiceMixer m_mixer;
    std::vector<std::shared_ptr<const SoundStream>> m_decoding;
    SampleBuffer m_capture{VoiceMixer::SAMPLE_RATE, VoiceMixer::CHANNELS, {}};
    std::unique_ptr<AudioOutput> m_output;
};

}  // namespace Engine
