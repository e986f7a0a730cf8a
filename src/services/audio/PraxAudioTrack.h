#pragma once

#include "engine/animation/Tween.h"
#include "services/audio/AudioData.h"

namespace Engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Marlo {

class PraxAudioPlayer;

/// One pooled audio source, whose volume is its own times its player's. Once stopped it goes back to the pool and
/// will serve someone else, so whoever stops a track forgets it.
class PraxAudioTrack : public Component {
public:
    PraxAudioTrack& Play(const std::shared_ptr<AudioClip>& clip);
    /// The pitch is the source's, so it also bends the one-shots that still sound.
    PraxAudioTrack& PlayOneShot(const std::shared_ptr<AudioClip>& clip, const AudioParam& param = s_defaultParam);
    /// Fades out, resets the track and calls back; with a fade of 0, all inside the call.
    void Stop(float fade, Action onStop = {});
    PraxAudioTrack& Pause(float fade);
    PraxAudioTrack& Resume(float fade, float vol);

    /// Both first bring a running fade to its end, with whatever was to follow it.
    PraxAudioTrack& SetVolume(float volume, float duration);
    /// Follows a change of the player's volume.
    PraxAudioTrack& SetVolume();

    PraxAudioTrack& SetLoop(bool isLoop);
    PraxAudioTrack& SetTime(float seconds);
    PraxAudioTrack& SetTimeAs(const PraxAudioTrack& other);
    PraxAudioTrack& SetMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    /// None while it lies in the pool.
    PraxAudioTrack& SetHandler(PraxAudioPlayer* player);
    /// Enables the source, for a video to play its sound through.
    PraxAudioTrack& Prepare();

    bool IsHandling() const { return m_player != nullptr; }
    bool IsPlaying() const;
    std::shared_ptr<AudioClip> Clip() const;
    float Volume() const { return m_trackVolume; }
    /// Times the player's volume; 0 without a player.
    float RealVolume() const;
    Ref<Engine::AudioSource> AudioSource() const { return m_source; }

protected:
    void OnCreate() override;

private:
    static constexpr AudioParam s_defaultParam{};
    static constexpr float REFRESH_DURATION = 0.5f;

    void CompleteTween();
    void FadeSource(float duration);
    /// Runs `then` once the track is silent.
    void FadeOut(float fade, const Action& then);
    void ResetIt();

    Ref<Engine::AudioSource> m_source;
    Ref<PraxAudioPlayer> m_player;
    float m_trackVolume = 1;
    Tween m_tween;
    std::shared_ptr<AudioMixerGroup> m_mixerGroup;
};

}  // namespace Marlo
