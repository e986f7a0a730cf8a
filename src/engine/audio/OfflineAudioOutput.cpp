/*
 * Turns elapsed seconds into whole sample frames, which the mixer either skips or mixes onto the
 * end of the capture.
 */
#include "engine/audio/OfflineAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/VoiceMixer.h"

namespace Engine {

OfflineAudioOutput::OfflineAudioOutput(VoiceMixer& mixer, SampleBuffer* capture) : m_mixer(mixer), m_capture(capture) {
    m_mixer.SetWaitsForSound(true);
}

void OfflineAudioOutput::OnFrame(double seconds) {
    m_owedFrames += seconds * VoiceMixer::SAMPLE_RATE;
    const auto frameCount = static_cast<std::size_t>(std::max(std::round(m_owedFrames), 0.0));
    // With 735.4 frames owed, 735 are mixed and 0.4 is carried over; rounding up leaves a negative
    // rest, so the sound does not drift from the clock.
    m_owedFrames -= static_cast<double>(frameCount);

    if (!m_capture) {
        m_mixer.Skip(frameCount);
        return;
    }
    std::vector<float>& samples = m_capture->Samples;
    const std::size_t filled = samples.size();
    samples.resize(filled + frameCount * VoiceMixer::CHANNELS);
    m_mixer.Mix(std::span(samples).subspan(filled));
}

}  // namespace Engine
