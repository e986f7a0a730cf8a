#pragma once

#include <cstdint>

#include "engine/audio/AudioOutput.h"

namespace Engine {

class VoiceMixer;

/// Feeds the sound card, which pulls from the mixer on its own thread.
class DeviceAudioOutput final : public AudioOutput {
public:
    /// Throws std::runtime_error when there is no sound card.
    explicit DeviceAudioOutput(VoiceMixer& mixer);
    DeviceAudioOutput(const DeviceAudioOutput&) = delete;
    DeviceAudioOutput& operator=(const DeviceAudioOutput&) = delete;
    ~DeviceAudioOutput() override;

    /// The card keeps its own time.
    void OnFrame(double) override {}

private:
    std::uint32_t m_device = 0;
};

}  // namespace Engine
