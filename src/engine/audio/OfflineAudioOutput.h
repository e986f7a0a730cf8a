#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SampleBuffer.h"

namespace Engine {

class VoiceMixer;

/// Runs the mixer on the engine's clock, for simulated runs and machines without a sound card.
/// Sounds keep their time; samples are computed only while they are captured.
class OfflineAudioOutput final : public AudioOutput {
public:
    /// Appends the mix to `capture` when there is one; it must outlive this output.
    explicit OfflineAudioOutput(VoiceMixer& mixer, SampleBuffer* capture = nullptr);

    void OnFrame(double seconds) override;

private:
    VoiceMixer& m_mixer;
    SampleBuffer* m_capture;
    double m_owedFrames = 0;  ///< What rounding to whole frames has left over.
};

}  // namespace Engine
