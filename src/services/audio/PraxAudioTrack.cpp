/*
 * Drives one audio source and fades its volume, which is the track's own volume times that of the
 * player handling it. Volume changes go through CompleteTween and then FadeSource, so at most one
 * fade is meant to run at a time. Stop and Pause hang their last step on the end of a fade-out,
 * and any later volume change brings that step forward. Callers must therefore expect a pending
 * stop to finish inside SetVolume.
 */
#include "services/audio/PraxAudioTrack.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "services/audio/PraxAudioPlayer.h"

namespace Marlo {

REGISTER_TYPE(PraxAudioTrack, Component);

void PraxAudioTrack::OnCreate() {
    m_source = &Owner().GetOrAddComponent<Engine::AudioSource>();
    m_source->SetVolume(0);
    m_source->SetEnabled(false);
}

PraxAudioTrack& PraxAudioTrack::Play(const std::shared_ptr<AudioClip>& clip) {
    if (!IsHandling()) {
        // A missing handler is only logged; the clip is started all the same.
        Log::Error("Play {} on a unhandling track", clip ? clip->Name() : "");
    }
    m_source->SetClip(clip);
    // OnCreate and ResetIt leave the source disabled, so it is enabled before it plays.
    m_source->SetEnabled(true);
    m_source->Play();
    return *this;
}

PraxAudioTrack& PraxAudioTrack::PlayOneShot(const std::shared_ptr<AudioClip>& clip, const AudioParam& param) {
    m_source->SetPitch(param.Pitch);
    m_source->SetEnabled(true);
    m_source->PlayOneShot(clip);
    return *this;
}

void PraxAudioTrack::Stop(float fade, Action onStop) {
    if (!IsHandling()) {
        Log::Error("Stop a unhandling track");
    }
    if (!m_source) {
        // The callback still runs without a source, so a player can take the track off its list.
        onStop();
        Log::Error("Stop a track who didn't bring AudioSource");
        return;
    }
    // onStop comes last because it may put the track into the pool, where it must already be
    // silent and reset. It is captured by copy, since the fade can outlast this call.
    FadeOut(fade, {this, [this, onStop] {
                       m_source->Stop();
                       ResetIt();
                       onStop();
                   }});
}

PraxAudioTrack& PraxAudioTrack::Pause(float fade) {
    // The clip is kept, but the track's volume is now 0, which is why Resume asks for one.
    FadeOut(fade, {m_source, &Engine::AudioSource::Pause});
    return *this;
}

PraxAudioTrack& PraxAudioTrack::Resume(float fade, float vol) {
    // Must precede the IsPlaying check: it completes a running Pause fade, which pauses the
    // source. Checked earlier, the source would count as playing and then stay paused.
    SetVolume(vol, std::max(fade, 0.0f));
    // A brush resumes its loop at every move; starting it over each time would buzz.
    if (!m_source->IsPlaying()) {
        m_source->Play();
    }
    return *this;
}

PraxAudioTrack& PraxAudioTrack::SetVolume(float volume, float duration) {
    // Comes before the new volume is stored, because completing a stop runs ResetIt, which sets
    // m_trackVolume to 0.
    CompleteTween();
    m_trackVolume = volume;
    FadeSource(duration);
    return *this;
}

PraxAudioTrack& PraxAudioTrack::SetVolume() {
    CompleteTween();
    // Checked only after the tween is completed, as that may have finished a stop and sent the
    // track back to the pool.
    if (IsHandling()) {
        FadeSource(REFRESH_DURATION);
    }
    return *this;
}

PraxAudioTrack& PraxAudioTrack::SetLoop(bool isLoop) {
    m_source->SetLooping(isLoop);
    return *this;
}

PraxAudioTrack& PraxAudioTrack::SetTime(float seconds) {
    m_source->SetPlayTime(seconds);
    return *this;
}

PraxAudioTrack& PraxAudioTrack::SetTimeAs(const PraxAudioTrack& other) {
    m_source->SetPlayTime(other.m_source->PlayTime());
    return *this;
}

PraxAudioTrack& PraxAudioTrack::SetMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    m_mixerGroup = std::move(group);
    m_source->SetMixerGroup(m_mixerGroup);
    return *this;
}

PraxAudioTrack& PraxAudioTrack::SetHandler(PraxAudioPlayer* player) {
    if (player && !IsHandling()) {
        CompleteTween();  // A second stop may have left its fade behind, which must not end the next sound.
    }
    m_player = player;
    return *this;
}

PraxAudioTrack& PraxAudioTrack::Prepare() {
    m_source->SetEnabled(true);
    return *this;
}

bool PraxAudioTrack::IsPlaying() const { return m_source && m_source->IsPlaying(); }

std::shared_ptr<AudioClip> PraxAudioTrack::Clip() const { return m_source ? m_source->Clip() : nullptr; }

float PraxAudioTrack::RealVolume() const { return m_player ? m_trackVolume * m_player->Volume() : 0; }

// m_tween is emptied before the callback runs, so a callback that changes the volume neither
// completes this fade again nor has its own new fade cleared.
void PraxAudioTrack::CompleteTween() { std::exchange(m_tween, {}).Complete(); }

void PraxAudioTrack::FadeSource(float duration) {
    if (duration > 0) {
        // Starts from the source's present volume to avoid a jump. The target is fixed now: a
        // source at 0.2, with a track at 0.5 and a player at 0.8, goes to 0.4, and a later change
        // of the player's volume needs a new fade.
        m_tween =
            Tweens::Value(m_source->Volume(), RealVolume(), duration, {m_source, &Engine::AudioSource::SetVolume});
    } else {
        m_source->SetVolume(RealVolume());
    }
}

void PraxAudioTrack::FadeOut(float fade, const Action& then) {
    SetVolume(0, fade);
    // FadeSource makes a tween only for a fade above 0; without one the source is already at 0 and
    // the next step can run at once.
    if (m_tween) {
        m_tween.OnComplete(then);
    } else {
        then();
    }
}

// Leaves the volume at 0 for the next fade-in. Loop flag and mixer group stay as they were;
// PlayLoop sets both again.
void PraxAudioTrack::ResetIt() {
    m_source->SetClip(nullptr);
    m_source->SetEnabled(false);
    m_source->SetPlayTime(0);
    m_source->SetVolume(0);
    m_trackVolume = 0;
}

}  // namespace Marlo
