#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SampleBuffer.h"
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

    /// From now on the mix of each frame is recorded in place of being played.
    void StartCapture();
    /// The stereo mix since the capture was started or last taken.
    SampleBuffer TakeCapture();

    void OnPhase(Phase phase) override;

private:
    VoiceMixer m_mixer;
    SampleBuffer m_capture{VoiceMixer::SAMPLE_RATE, VoiceMixer::CHANNELS, {}};
    std::unique_ptr<AudioOutput> m_output;
};

}  // namespace Engine
