/*
 * Sets up a small table of sounds, music and voices for the audio tests and offers helpers that
 * run the engine and read back a level or the haptics. The constructor writes the clips and the
 * table that names them, then starts the capture from which LevelAfter takes its readings.
 */
#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/system/SimulatedDevice.h"
#include "services/audio/PraxAudioManager.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

namespace Marlo {

/// A small audio table whose clips can be told apart, and timed, by the level of the mix.
class AudioServicesTest : public EngineTest {
protected:
    // On the four-second ramp this allows 0.0004 s of playhead. The steady levels are powers of
    // two, which add up exactly in a float.
    static constexpr float CLOSE = 1e-4f;

    AudioServicesTest() {
        WriteAsset("Test/Half.wav", Sounds::WavFile(Sounds::Steady(0.5f, 1)));
        WriteAsset("Test/Quarter.wav", Sounds::WavFile(Sounds::Steady(0.25f, 1)));
        WriteAsset("Test/Eighth.wav", Sounds::WavFile(Sounds::Steady(0.125f, 1)));
        WriteAsset("Test/Ramp.wav", Sounds::WavFile(Sounds::Ramp(4)));
        WriteAsset("Test/Silence.wav", Sounds::WavFile(Sounds::Steady(0, 4)));
        // Half, Quarter, Eighth and Ramp have no rows under Sound; they are found by name in the
        // AssetPath folder. Bars count samples, 44100 to the second, so Silent has them at 1, 2
        // and 3 s. The introBoundary is in seconds and marks where the loop goes back to.
        WriteAsset("Settings/AudioSetting.json", R"({"type": "PraxAudioSetting",
            "Sound": {"AssetPath": "Test", "Datas": [
                {"Key": "Three", "Clips": ["Test/Half", "Test/Quarter", "Test/Eighth"], "Vibration": "Done"},
                {"Key": "Three", "Clips": ["Test/Silence"]},
                {"Key": "Mute", "Vibration": "Press"}]},
            "Music": {"Datas": [
                {"Key": "Silent", "IsLoopMusic": true, "Bars": [44100, 88200, 132300],
                 "IntroAudios": [{"audioClip": "Test/Silence", "introBoundary": 1}]},
                {"Key": "Rising", "IsLoopMusic": true, "Bars": [88200],
                 "IntroAudios": [{"audioClip": "Test/Ramp", "introBoundary": 2}]},
                {"Key": "Barless", "IsLoopMusic": true, "IntroAudios": [{"audioClip": "Test/Half"}]}]},
            "Voice_EN": {"Datas": [{"Key": "Hm", "Clips": ["Test/Half"]},
                                   {"Key": "Rare", "Clips": ["Test/Half"], "Probability": 0.25}]},
            "Voice_ZH": {"Datas": [{"Key": "Hm", "Clips": ["Test/Quarter"]}]},
            "MainMixer": {"groups": [{"name": "Cellar", "volume": 0.5}]}})");
        AudioSystem::Get().StartCapture();
    }

    static PraxAudioManager& Audio() { return *PraxAudioManager::I(); }

    /// The haptics played so far; the first call makes the device one that has them.
    static std::vector<Haptic>& IPhoneHaptics() {
        // The platform stays changed after the call, and the reference leads to the device's own
        // list.
        auto& device = Runtime::Service<SimulatedDevice>();
        device.Traits.Platform = RuntimePlatform::IPhone;
        return device.PlayedHaptics;
    }

    // Time adds up over calls: a reading after 0.1 s and another after 1.8 s are taken at 0.1 s
    // and 1.9 s.
    float LevelAfter(float seconds) {
        RunFor(seconds);
        return Sounds::TakeLevel();
    }
};

}  // namespace Marlo
