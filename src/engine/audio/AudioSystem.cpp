/*
 * Chooses where the mix goes and drives it each frame. In the background phase it looks through
 * the sounds that are still decoding and lets go of the finished ones, and in the present phase it
 * passes the unscaled frame time to the output. A capture swaps the output for an offline one that
 * records into `m_capture`.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/DeviceAudioOutput.h"
#include "engine/audio/OfflineAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

std::unique_ptr<AudioOutput> OpenOutput(VoiceMixer& mixer) {
    if (!Runtime::Options().isHeadless && !Time::IsSimulated()) {
        try {
            return std::make_unique<DeviceAudioOutput>(mixer);
        } catch (const std::runtime_error& error) {
            Log::Warning("There is no sound card, so the game runs silent ({})", error.what());
        }
    }
    return std::make_unique<OfflineAudioOutput>(mixer);
}

}  // namespace

// The output refers to the mixer, which is declared before it and so is built first and destroyed
// last.
AudioSystem::AudioSystem() : m_output(OpenOutput(m_mixer)) {}

void AudioSystem::StartCapture() {
    m_capture.Samples.clear();
    m_output = std::make_unique<OfflineAudioOutput>(m_mixer, &m_capture);
}

SampleBuffer AudioSystem::TakeCapture() {
    // Taking the samples leaves the buffer empty, so the next take holds only what was mixed
    // since.
    return {m_capture.SampleRate, m_capture.Channels, std::exchange(m_capture.Samples, {})};
}

// Even one that is whole already: its worker may have found it broken before the clip went on.
void AudioSystem::Follow(std::shared_ptr<const SoundStream> sound) { m_decoding.push_back(std::move(sound)); }

void AudioSystem::OnPhase(Phase phase) {
    if (phase == Phase::Background) {
        std::erase_if(m_decoding, [](const std::shared_ptr<const SoundStream>& sound) {
            if (!sound->IsWhole()) {
                return false;
            }
            if (const std::string failure = sound->Failure(); !failure.empty()) {
                Log::Error("{}", failure);
            }
            return true;
        });
    }
    if (phase == Phase::Present) {
        m_output->OnFrame(Time::UnscaledDelta());
    }
}

}  // namespace Engine
