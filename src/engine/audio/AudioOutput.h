#pragma once

namespace Engine {

/// Where the mix goes: the sound card (DeviceAudioOutput) or the engine's clock (OfflineAudioOutput).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Called once a frame with the unscaled seconds that have passed.
    virtual void OnFrame(double seconds) = 0;
};

}  // namespace Engine
