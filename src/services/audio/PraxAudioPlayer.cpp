/*
 * Plays one kind of sound through tracks borrowed from a pool that players share. A borrowed track
 * gets this player as its handler and stays in m_tracks until its stop has finished, so volume,
 * mute and route changes reach it by a walk over that list. One-shots share the default track,
 * while PlayLoop and PlayOnceWithSrc borrow a track per call. Stop leaves the fade to the track,
 * whose callback then takes it off the list and recycles it.
 */
#include "services/audio/PraxAudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "services/audio/AudioData.h"
#include "services/audio/PraxAudioManager.h"
#include "services/util/GameUtil.h"

namespace Marlo {
namespace {

constexpr int INITIAL_TRACK_COUNT = 5;

// Stays empty until the first Pool() call, because the first track needs the manager's object as
// its parent.
struct SharedPool {
    std::optional<PraxAudioTrackPool> s_pool;
};

}  // namespace

REGISTER_TYPE(PraxAudioPlayer, Component);

PraxAudioPlayer& PraxAudioPlayer::Generate(std::string name, SceneObject& root, bool genDefault,
                                           std::shared_ptr<AudioMixerGroup> group, float defaultTrackVolume) {
    Pool();
    auto& player = GameUtil::CreateSceneObject<PraxAudioPlayer>(std::move(name), root);
    // m_tracks is still empty, so this only stores the group; GenDefaultTrack hands it to the
    // track.
    player.SetMixerGroup(std::move(group));
    if (genDefault) {
        player.GenDefaultTrack(defaultTrackVolume);
    }
    return player;
}

PraxAudioTrackPool& PraxAudioPlayer::Pool() {
    std::optional<PraxAudioTrackPool>& pool = Runtime::Service<SharedPool>().s_pool;
    if (!pool) {
        SceneObject& manager = PraxAudioManager::I()->Owner();
        auto& track = SceneObject::Create("audioTrack", &manager).AddComponent<PraxAudioTrack>();
        pool.emplace(&track, INITIAL_TRACK_COUNT, &manager);
    }
    return *pool;
}

void PraxAudioPlayer::SetVolume(float volume) {
    m_volume = volume;
    UpdateTracks();
}

// m_volume is kept while muted, so unmuting restores the level: a track at 0.5 under a player at
// 0.8 goes from 0.4 to 0 and back to 0.4.
void PraxAudioPlayer::SetIsMute(bool isMute) {
    m_isMute = isMute;
    UpdateTracks();
}

void PraxAudioPlayer::SetMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    m_mixerGroup = std::move(group);
    UpdateMixerGroup();
}

void PraxAudioPlayer::PlayOneShotMono(const std::shared_ptr<AudioClip>& clip, const AudioParam& param) {
    m_defaultTrack->PlayOneShot(clip, param);
}

PraxAudioTrack& PraxAudioPlayer::PlayLoop(const std::shared_ptr<AudioClip>& clip, float fadeDuration,
                                          float targetVolume) {
    // The volume is set before Play, so a fade-in starts from the 0 that a fresh or reset track
    // has. A target of 0.5 under a player at 0.8 fades up to 0.4.
    return GetTrack().SetLoop(true).SetMixerGroup(m_mixerGroup).SetVolume(targetVolume, fadeDuration).Play(clip);
}

PraxAudioTrack& PraxAudioPlayer::PlayOnceWithSrc(const std::shared_ptr<AudioClip>& clip, float fadeDuration,
                                                 float targetVolume) {
    // The end of the clip does not return the track to the pool; the caller still has to call
    // Stop.
    return PlayLoop(clip, fadeDuration, targetVolume).SetLoop(false);
}

void PraxAudioPlayer::Stop(PraxAudioTrack& track, float fadeDuration) {
    // With a fade of 0 the callback runs inside this call, so m_tracks may shrink before it
    // returns. Do not call this while iterating over m_tracks itself.
    track.Stop(fadeDuration, {this, [this, &track] { RemoveTrack(track); }});
}

std::vector<std::shared_ptr<AudioClip>> PraxAudioPlayer::PlayingClips() const {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const Ref<PraxAudioTrack>& track : m_tracks) {
        if (track && track->IsPlaying()) {
            clips.push_back(track->Clip());
        }
    }
    return clips;
}

void PraxAudioPlayer::OnDestroy() {
    if (m_defaultTrack && !Runtime::IsQuitting()) {
        // A fade of 0 starts no tween that would have to outlive the player.
        Stop(*m_defaultTrack, 0);
    }
}

PraxAudioTrack& PraxAudioPlayer::GetTrack() {
    const Ref<PraxAudioTrack> track = Pool().Get();
    track->Owner().SetActive(true);
    // Must come before any volume is set, since a track without a handler has a real volume of 0.
    track->SetHandler(this);
    m_tracks.push_back(track);
    return *track;
}

void PraxAudioPlayer::RemoveTrack(PraxAudioTrack& track) {
    // A track that is stopped twice must not enter the pool twice: two sounds would then share it.
    if (std::erase(m_tracks, &track) > 0) {
        track.SetHandler(nullptr);
        Pool().Recycle(track);
    }
}

void PraxAudioPlayer::GenDefaultTrack(float volume) {
    m_defaultTrack = &GetTrack().SetVolume(volume, 0).SetMixerGroup(m_mixerGroup).Prepare();
}

void PraxAudioPlayer::UpdateTracks() {
    // A copy, because a refresh ends a fade-out, and that removes the track.
    for (const Ref<PraxAudioTrack>& track : std::vector(m_tracks)) {
        track->SetVolume();
    }
}

void PraxAudioPlayer::UpdateMixerGroup() {
    for (const Ref<PraxAudioTrack>& track : m_tracks) {
        // No copy is needed here, unlike in UpdateTracks: setting the group ends no fade and so
        // removes no track.
        track->SetMixerGroup(m_mixerGroup);
    }
}

}  // namespace Marlo
