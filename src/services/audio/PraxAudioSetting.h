#pragma once

#include "services/audio/AudioData.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace Engine

namespace Marlo {

/// One sheet of the audio table.
struct AudioGroup {
    std::string SheetName;
    /// A resource folder whose clips need no entry of their own; see `PraxAudioSetting::OnLoaded`.
    std::string AssetPath;
    std::vector<AudioData> Datas;

    static void Reflect(TypeBuilder<AudioGroup>& type);
};

struct ExtendedAudioGroup : AudioGroup {
    std::string ExtendedSheetName;
    std::string ExtendedAssetPath;

    static void Reflect(TypeBuilder<ExtendedAudioGroup>& type);
};

/// The audio table and the mixer: "Settings/AudioSetting".
class PraxAudioSetting : public Asset {
public:
    std::string SpreadSheetID;
    ExtendedAudioGroup Sound;
    ExtendedAudioGroup Music;
    AudioGroup Voice_EN;
    AudioGroup Voice_JP;
    AudioGroup Voice_ZH;
    std::shared_ptr<AudioMixer> MainMixer;
    std::shared_ptr<AudioMixerGroup> SoundDefault;
    std::shared_ptr<AudioMixerGroup> CinemaDefault;
    std::shared_ptr<AudioMixerGroup> MusicDefault;
    std::shared_ptr<AudioMixerGroup> AmbienceDefault;
    std::shared_ptr<AudioMixerGroup> VoiceDefault;
    float CinemaSoundVolume = 1;

    /// Completes the table from the groups' asset paths: the clip "Sound/Cat/Meow" gets the key "Cat/Meow", unless
    /// an entry has that key already. A voice or a piece of music does not become a sound as well.
    void OnLoaded() override;
    static void Reflect(TypeBuilder<PraxAudioSetting>& type);
};

}  // namespace Marlo
