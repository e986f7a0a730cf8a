#pragma once

#include <optional>

#include "engine/audio/IntroLoopPlayer.h"
#include "framework/singletons/MonoSingleton.h"
#include "services/audio/AudioData.h"

namespace Marlo::Utilities {

/// The game's music: three ways to change it, under the player's music volume and mute.
/// Each `targetVolume` is a share of the music volume. An entry that is no music changes nothing.
class PraxMusicPlayer : public MonoSingleton<PraxMusicPlayer, IntroLoopPlayer> {
public:
    /// A plain fade, from the start of the new music.
    void PlayMusic(const AudioData& audio, float fadeTime, float targetVolume);
    /// Fades over the rest of the current bar, entering the new music equally far into its first bar.
    /// With nothing playing, or without bars, it is a plain fade of one second.
    void CrossMusic(const AudioData& audio, float targetVolume);
    /// Changes to another arrangement of the same music, at the same place in the loop.
    void VerticalMixMusic(const AudioData& audio, float fadeTime, float targetVolume);
    void StopMusic(float fadeTime);

    /// The music that plays takes this volume whole, and forgets its target volume.
    void SetVolume(float volume);
    /// 0 while muted.
    float GetVolume() const { return GetMute() ? 0 : m_internalVolume; }
    void SetMute(bool isMute);
    bool GetMute() const;
    void SetAudioMixerGroup(const std::shared_ptr<AudioMixerGroup>& group);

    bool IsPlaying() const override { return m_playingAudio && IntroLoopPlayer::IsPlaying(); }

private:
    static constexpr float PLAIN_FADE_TIME = 1;

    void CrossAtBar(const AudioData& audio, float targetVolume);
    void Begin(const AudioData& audio, float fadeTime, float targetVolume, double startTime);

    std::optional<AudioData> m_playingAudio;
    float m_internalVolume = 1;
};

}  // namespace Marlo::Utilities
