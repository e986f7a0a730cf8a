/*
 * Describes the audio settings to the type system and, after loading, fills the groups with
 * entries for clips found in their folders. ImportClips does the filling and returns the keys a
 * group ends up with. OnLoaded collects those of music and voices first, so that the import of
 * sounds can leave them out.
 */
#include "services/audio/PraxAudioSetting.h"

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Marlo {
namespace {

using Keys = std::set<std::string>;

/// Gives the group an entry for each clip in its folder whose key is neither its own nor taken. Returns its keys.
Keys ImportClips(AudioGroup& group, const Keys& taken = {}) {
    Keys keys;
    // Listed entries go in first, so they win over a clip in the folder with the same key.
    for (const AudioData& data : group.Datas) {
        keys.insert(data.Key);
    }
    if (group.AssetPath.empty()) {
        // A group without a folder still reports its listed keys, which OnLoaded needs for the
        // sounds.
        return keys;
    }
    for (const std::shared_ptr<AudioClip>& clip : Resources::LoadAll<AudioClip>(group.AssetPath)) {
        const std::string& path = clip->ResourcePath();
        // Drops the first path segment: in "Sound/Cat/Meow" the slash is at 5, so the key starts
        // at 6. Without a slash, npos + 1 wraps to 0 and the whole path is the key.
        const std::string key = path.substr(path.find('/') + 1);
        // The order of the tests matters: a taken key must not be inserted, or it would be
        // returned as the group's own.
        if (!taken.contains(key) && keys.insert(key).second) {
            group.Datas.push_back({.Key = key, .Clips = {clip}});
        }
    }
    return keys;
}

}  // namespace

REGISTER_TYPE(PraxAudioSetting, Asset);

void AudioGroup::Reflect(TypeBuilder<AudioGroup>& type) {
    type.Field("SheetName", &AudioGroup::SheetName)
        .Field("AssetPath", &AudioGroup::AssetPath)
        .Field("Datas", &AudioGroup::Datas);
}

void ExtendedAudioGroup::Reflect(TypeBuilder<ExtendedAudioGroup>& type) {
    type.Base<AudioGroup>()
        .Field("ExtendedSheetName", &ExtendedAudioGroup::ExtendedSheetName)
        .Field("ExtendedAssetPath", &ExtendedAudioGroup::ExtendedAssetPath);
}

void PraxAudioSetting::Reflect(TypeBuilder<PraxAudioSetting>& type) {
    type.Field("SpreadSheetID", &PraxAudioSetting::SpreadSheetID)
        .Field("Sound", &PraxAudioSetting::Sound)
        .Field("Music", &PraxAudioSetting::Music)
        .Field("Voice_EN", &PraxAudioSetting::Voice_EN)
        .Field("Voice_JP", &PraxAudioSetting::Voice_JP)
        .Field("Voice_ZH", &PraxAudioSetting::Voice_ZH)
        .Field("MainMixer", &PraxAudioSetting::MainMixer)
        .Field("SoundDefault", &PraxAudioSetting::SoundDefault)
        .Field("CinemaDefault", &PraxAudioSetting::CinemaDefault)
        .Field("MusicDefault", &PraxAudioSetting::MusicDefault)
        .Field("AmbienceDefault", &PraxAudioSetting::AmbienceDefault)
        .Field("VoiceDefault", &PraxAudioSetting::VoiceDefault)
        .Field("CinemaSoundVolume", &PraxAudioSetting::CinemaSoundVolume);
}

void PraxAudioSetting::OnLoaded() {
    Keys taken = ImportClips(Music);
    for (AudioGroup* voices : {&Voice_EN, &Voice_JP, &Voice_ZH}) {
        // Each language is imported without regard to the others, so all three may hold the same
        // key; merge keeps it once.
        taken.merge(ImportClips(*voices));
    }
    ImportClips(Sound, taken);
}

}  // namespace Marlo
