#pragma once

#include <map>

#include "framework/singletons/MonoSingleton.h"
#include "services/audio/AudioData.h"
#include "services/audio/PraxAudioTrack.h"
#include "services/audio/PraxAudioUnload.h"
#include "services/audio/VoiceType.h"

namespace Engine {
class AudioMixer;
}  // namespace Engine

namespace Marlo::Utilities {

/// The game's audio hub: plays the entries of the audio table by key, and holds the four volumes.
/// A key that is not in the table plays nothing; only music and preloading log it.
///
///     PraxAudioManager::I()->PlaySoundOneShotMono("Cat/Meow");
class PraxAudioManager : public MonoSingleton<PraxAudioManager> {
public:
    /// In place of a variation's index: pick one at random, or there was none to play.
    static constexpr int NO_VARIATION = -1;
    /// A volume below this mutes.
    static constexpr float EPSILON = 0.001f;

    /// Reads the table and makes the players, once. Every operation that needs them calls it.
    void Init();

    /// Plays a variation with the entry's haptic and gives its index. An index beyond the last plays the first.
    int PlaySoundOneShotMono(std::string_view key, int assign = NO_VARIATION);
    /// A random variation at a pitch, without the haptic.
    void PlaySoundOneShotMono(std::string_view key, const AudioParam& param);

    /// The track loops until it is stopped here. Stopping none does nothing.
    Ref<PraxAudioTrack> PlaySoundLoop(std::string_view key);
    void StopLoopSound(PraxAudioTrack* track);
    /// The game goes through `AmbientManager`, which keeps the tracks.
    Ref<PraxAudioTrack> PlayAmbience(std::string_view key, float volume, float fadeTime);
    void StopAmbience(PraxAudioTrack* track, float fadeDuration);

    /// Voices are silent until a set has been chosen.
    void PlayVoice(std::string_view key);
    void ChangeVoiceAssetsRefs(VoiceType type);
    /// Decodes a voice's clips in the background, as `PreloadAudio` does; an unknown key does nothing, as playing it.
    void PreloadVoice(std::string_view key);

    /// Decodes an entry's clips in the background.
    void PreloadAudio(std::string_view key);

    // See `PraxMusicPlayer`. The story goes through `BGMManager`, which knows what plays already.
    void PlayMusicLoop(std::string_view key, float fadeTime, float targetVolume);
    void CrossMusicLoop(std::string_view key, float targetVolume);
    void VerticalMixMusicLoop(std::string_view key, float fadeTime, float targetVolume);
    void SetMusicLoopVolume(float volume);
    void StopMusic(float fadeTime = 1);

    /// Routes sound effects and the cinemas' sound until the next call. An unknown name is logged and gives the
    /// default routes; no group gives no route at all.
    void SetSoundMixer(std::string_view mixerGroupName);
    void SetSoundMixer(const std::shared_ptr<AudioMixerGroup>& group);

    /// The resource paths of the ambience that plays: the rooms' beds and any other loop of that kind.
    std::vector<std::string> PlayingAmbience();

    /// The source that a cinema's sound goes through.
    bool TryGetCinemaSoundSrc(Ref<AudioSource>& source) const;

    // Linear, 0 to 1, and 0 while muted. Setting one also sets or lifts its mute. "Sound" covers the cinemas.
    float MusicVolume();
    void SetMusicVolume(float volume);
    float SoundVolume();
    void SetSoundVolume(float volume);
    float VoiceVolume();
    void SetVoiceVolume(float volume);
    float AmbienceVolume();
    void SetAmbienceVolume(float volume);

    bool IsMuteMusic();
    void SetIsMuteMusic(bool isMute);
    bool IsMuteSound();
    void SetIsMuteSound(bool isMute);
    bool IsMuteVoice();
    void SetIsMuteVoice(bool isMute);
    bool IsMuteAmbience();
    void SetIsMuteAmbience(bool isMute);

private:
    using Table = std::map<std::string, AudioData, std::less<>>;

    static constexpr int KEPT_ONE_SHOTS = 16;
    static constexpr int KEPT_AMBIENCES = 3;
    static constexpr int KEPT_LOOPS = 2;

    const AudioData* Find(std::string_view key);
    const AudioData* FindOrLog(std::string_view key);
    /// One of the four players, once they exist.
    PraxAudioPlayer& Ready(const Ref<PraxAudioPlayer>& player);
    static void LoadClips(const AudioData& data);
    void PlayOneShot(PraxAudioPlayer& player, const AudioData& data, int index, const AudioParam& param = {});

    Table m_audioDict;  ///< Music and sounds.
    Table m_voiceDict;
    Ref<PraxAudioPlayer> m_ambience;
    Ref<PraxAudioPlayer> m_sound;
    Ref<PraxAudioPlayer> m_cinemaSound;
    Ref<PraxAudioPlayer> m_voice;
    std::shared_ptr<AudioMixer> m_mixer;
    PraxAudioUnload m_oneshotUnlaod{KEPT_ONE_SHOTS};
    PraxAudioUnload m_ambienceUnload{KEPT_AMBIENCES};
    PraxAudioUnload m_loopSoundUnload{KEPT_LOOPS};
    bool m_inited = false;
};

}  // namespace Marlo::Utilities
