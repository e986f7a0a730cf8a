/*
 * Captures the mix from construction on and reduces each capture it takes to one peak. The peaks
 * stay in a short queue with their times, and the probe reads the largest of them.
 */
#include "replay/SoundMeter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "replay/Probes.h"

namespace Replay {
namespace {

using namespace Engine;

constexpr double MEMORY_SECONDS = 0.25;

const ProbeRegistration SOUND({"sound", 0,
                               [](ProbeArguments) { return ReadingOf(Runtime::Service<SoundMeter>().Peak()); }});

}  // namespace

SoundMeter::SoundMeter() { AudioSystem::Get().StartCapture(); }

float SoundMeter::Peak() const { return m_recent.empty() ? 0 : std::ranges::max(m_recent, {}, &FramePeak::peak).peak; }

void SoundMeter::OnPhase(Phase phase) {
    // The capture is taken in this one phase, so the other phases do not split it.
    if (phase != Phase::Destroy) {
        return;
    }
    const SampleBuffer mix = AudioSystem::Get().TakeCapture();
    float peak = 0;
    for (const float sample : mix.Samples) {
        // A wave swings both ways, so -0.8 counts as 0.8.
        peak = std::max(peak, std::abs(sample));
    }
    m_recent.push_back({Time::ExactUnscaledNow(), peak});
    // At 10 seconds, peaks from before 9.75 go. The one just added is too young to be dropped, so
    // the queue does not run empty here.
    while (m_recent.front().time < Time::ExactUnscaledNow() - MEMORY_SECONDS) {
        m_recent.pop_front();
    }
}

}  // namespace Replay
