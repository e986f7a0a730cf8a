#pragma once

#include "framework/pools/ObjectPool.h"
#include "services/audio/PraxAudioTrack.h"

namespace Marlo {

/// The tracks of all players.
class PraxAudioTrackPool : public GrowingPool<PraxAudioTrack, 5> {
public:
    using GrowingPool::GrowingPool;
};

/// One kind of audio, such as sound effects or ambience: tracks that share a volume, a mute switch and a route.
class PraxAudioPlayer : public Component {
public:
    /// Makes a player under `root`. One-shots need the default track that `genDefault` asks for.
    static PraxAudioPlayer& Generate(std::string name, SceneObject& root, bool genDefault,
                                     std::shared_ptr<AudioMixerGroup> group, float defaultTrackVolume = 1);
    /// The run's one pool, made on first use.
    static PraxAudioTrackPool& Pool();

    Ref<PraxAudioTrack> DefaultTrack() const { return m_defaultTrack; }

    /// 0 while muted. The tracks follow a change over half a second.
    float Volume() const { return m_isMute ? 0 : m_volume; }
    void SetVolume(float volume);
    bool IsMute() const { return m_isMute; }
    void SetIsMute(bool isMute);
    void Mute() { SetIsMute(true); }
    void Unmute() { SetIsMute(false); }
    void SetMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    /// One-shots overlap on the default track.
    void PlayOneShotMono(const std::shared_ptr<AudioClip>& clip, const AudioParam& param = {});
    /// Each plays on a track of its own, which is held until `Stop`.
    PraxAudioTrack& PlayLoop(const std::shared_ptr<AudioClip>& clip, float fadeDuration, float targetVolume);
    PraxAudioTrack& PlayOnceWithSrc(const std::shared_ptr<AudioClip>& clip, float fadeDuration, float targetVolume);
    /// Fades the track out and gives it back to the pool.
    void Stop(PraxAudioTrack& track, float fadeDuration);
    /// What the tracks play now, a fading one too.
    std::vector<std::shared_ptr<AudioClip>> PlayingClips() const;

protected:
    void OnDestroy() override;

private:
    PraxAudioTrack& GetTrack();
    void RemoveTrack(PraxAudioTrack& track);
    void GenDefaultTrack(float volume);
    void UpdateTracks();
    void UpdateMixerGroup();

    std::vector<Ref<PraxAudioTrack>> m_tracks;  ///< The default track included.
    Ref<PraxAudioTrack> m_defaultTrack;
    std::shared_ptr<AudioMixerGroup> m_mixerGroup;
    float m_volume = 1;
    bool m_isMute = false;
};

}  // namespace Marlo
