/*
 * Plays each sound through a routine that waits out the delay, creates a child object with an
 * audio source and starts it. Volume and mute are kept here and copied to each new source.
 */
#include "framework/media/AudioPlayer.h"

#include "engine/audio/AudioSource.h"

namespace Orvin {

REGISTER_TYPE(AudioPlayer, Component);

void AudioPlayer::Reflect(TypeBuilder<AudioPlayer>& type) {
    type.Field("m_volume", &AudioPlayer::m_volume).Field("m_isMute", &AudioPlayer::m_isMute);
}

void AudioPlayer::SetMute(bool isMute) {
    // Remembered as well, so that sounds started later follow it.
    m_isMute = isMute;
    for (AudioSource* source : GetComponentsInChildren<AudioSource>()) {
        source->SetMuted(isMute);
    }
}

void AudioPlayer::Play(std::shared_ptr<AudioClip> clip, bool isLoop, float delay) {
    StartRoutine(PlaySource({std::move(clip), isLoop, delay}));
}

void AudioPlayer::Stop() {
    for (const Transform* transform : GetComponentsInChildren<Transform>()) {
        // Comparing names spares the player's own object, and also a child that shares its name.
        if (transform->Owner().Name() != Owner().Name()) {
            transform->Owner().Destroy();
        }
    }
}

// `info` is taken by value because the routine needs it after its caller has returned.
Routine AudioPlayer::PlaySource(AudioInfo info) {
    constexpr int FIRST_PRIORITY = 255;
    co_await Seconds(info.delay);
    if (!info.clip) {
        throw std::invalid_argument("[AudioPlayer] - There is no clip to play.");
    }

    SceneObject& object = SceneObject::Create("Audio: " + info.clip->Name());
    object.SetParent(&Owner());
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(info.clip);
    source.SetLooping(info.isLoop);
    source.SetVolume(m_volume);
    source.SetMuted(m_isMute);
    // The count is read before this sound is added: the first gets 255, one started while three
    // are counted gets 252, and the value stops at 0.
    source.SetPriority(std::max(FIRST_PRIORITY - m_amount, 0));
    source.Play();
    // A looping source gets no timer and stays until something else destroys it, such as `Stop`.
    if (!info.isLoop) {
        source.CallAfter(info.clip->Length(), {&object, &SceneObject::Destroy});
    }

    ++m_amount;
    // A loop also counts for one clip length only. Nothing below touches the child, which may be
    // gone by then.
    co_await Seconds(info.clip->Length());
    --m_amount;
}

}  // namespace Orvin
