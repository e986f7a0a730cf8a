/*
 * Turns the state of a source into voices and hands them to the audio system's mixer. The clip has
 * one voice at a time, made by StartClip and let go by StopClip, while one-shots gather in a list
 * of their own. Setters store a value and then push the whole set of controls to the voices
 * through ApplyControls. The pause flag belongs to the source, so it holds for the clip and the
 * one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundStream.h"
#include "engine/audio/Voice.h"

namespace Engine {

REGISTER_TYPE(AudioSource, Component);

void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("loop", &AudioSource::IsLooping, &AudioSource::SetLooping)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("mute", &AudioSource::IsMuted, &AudioSource::SetMuted)
        .Property("priority", &AudioSource::Priority, &AudioSource::SetPriority)
        .Property("mixerGroup", &AudioSource::MixerGroup, &AudioSource::SetMixerGroup)
        .Field("playOnEnable", &AudioSource::m_playsOnEnable)
        .Operation("Play", &AudioSource::Play)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_clip) {
        // This also sets the start time back to 0, so a position chosen for the old clip does not
        // carry over to the new one.
        StopClip();
        m_clip = std::move(clip);
    }
}

void AudioSource::SetLooping(bool isLooping) {
    m_isLooping = isLooping;
    ApplyControls();
}

void AudioSource::SetLoopRange(double start, double end) {
    // Only StartClip reads the range, so a voice that already plays keeps the one it began with.
    m_loopStart = start;
    m_loopEnd = end;
}

void AudioSource::SetVolume(float volume) {
    // Written as a comparison so that NaN becomes 0 as well.
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    ApplyControls();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = pitch;
    ApplyControls();
}

void AudioSource::SetMuted(bool isMuted) {
    m_isMuted = isMuted;
    ApplyControls();
}

void AudioSource::SetPriority(int priority) {
    m_priority = std::clamp(priority, 0, LOWEST_PRIORITY);
    ApplyControls();
}

void AudioSource::SetMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    m_mixerGroup = std::move(group);
    ApplyControls();
}

void AudioSource::Play() {
    const bool wasPaused = std::exchange(m_isPaused, false);
    // A paused clip voice that has not ended only needs its controls refreshed. In the other cases
    // the clip starts over, even when it is sounding now.
    if (m_clip && IsActiveAndEnabled() && !(wasPaused && HasClipVoice())) {
        StartClip(m_startTime);
    }
    ApplyControls();
}

void AudioSource::Pause() {
    // Pausing a silent source does nothing. The second operand keeps a paused source paused when
    // this is called again, as IsPlaying is false by then.
    m_isPaused = IsPlaying() || m_isPaused;
    ApplyControls();
}

void AudioSource::Stop() {
    StopClip();
    for (const std::shared_ptr<Voice>& voice : std::exchange(m_oneShots, {})) {
        voice->Stop();
    }
    m_isPaused = false;
}

bool AudioSource::IsPlaying() const {
    // With no one-shots all_of is true, so an empty list does not count as playing.
    return !m_isPaused && (HasClipVoice() || !std::ranges::all_of(m_oneShots, &Voice::HasEnded));
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (clip) {
        PlayStream(clip->Sound(), 0);
    }
}

std::shared_ptr<Voice> AudioSource::PlaySamples(std::shared_ptr<const SampleBuffer> sound, double fromSeconds) {
    return PlayStream(std::make_shared<SoundStream>(std::move(sound)), fromSeconds);
}

std::shared_ptr<Voice> AudioSource::PlayStream(std::shared_ptr<const SoundStream> sound, double fromSeconds) {
    if (!IsActiveAndEnabled()) {
        return nullptr;
    }
    // Clears out ended voices whenever a new one starts, or the list would grow with each one-shot
    // until Stop.
    std::erase_if(m_oneShots, std::mem_fn(&Voice::HasEnded));
    // Has to come before `sound` is moved into the voice.
    const double startFrame = std::round(fromSeconds * sound->SampleRate());
    // A one-shot does not loop, even on a looping source.
    const auto voice = std::make_shared<Voice>(std::move(sound), Controls(false), startFrame);
    AudioSystem::Get().Mixer().Add(voice);
    return m_oneShots.emplace_back(voice);
}

// Starting a clip resets the start time, so once its voice has ended this gives 0 unless a new
// position was set.
double AudioSource::PlayTime() const { return HasClipVoice() ? m_clipVoice->Seconds() : m_startTime; }

std::int64_t AudioSource::PlayTimeInSamples() const {
    return m_clip ? std::llround(PlayTime() * m_clip->SampleRate()) : 0;
}

void AudioSource::SetPlayTime(double seconds) {
    if (HasClipVoice()) {
        StartClip(seconds);  // The old voice fades out under the new one, so the jump does not click.
    } else {
        m_startTime = seconds;
    }
}

void AudioSource::OnEnable() {
    if (m_playsOnEnable) {
        Play();
    }
}

bool AudioSource::HasClipVoice() const { return m_clipVoice && !m_clipVoice->HasEnded(); }

void AudioSource::StartClip(double fromSeconds) {
    // `fromSeconds` is a copy, so it outlives the reset of the start time in here. The caller
    // makes sure that there is a clip.
    StopClip();
    const std::shared_ptr<const SoundStream> sound = m_clip->Sound();
    const int rate = sound->SampleRate();
    // Voices count in frames: at a rate of 44100, a loop from 0.5 to 2 seconds runs from frame
    // 22050 to 88200.
    const LoopRange loop{std::llround(m_loopStart * rate), std::llround(m_loopEnd * rate)};
    m_clipVoice = std::make_shared<Voice>(sound, Controls(m_isLooping), std::round(fromSeconds * rate), loop);
    AudioSystem::Get().Mixer().Add(m_clipVoice);
}

void AudioSource::StopClip() {
    if (const auto voice = std::exchange(m_clipVoice, nullptr)) {
        voice->Stop();
    }
    m_startTime = 0;
}

VoiceControls AudioSource::Controls(bool isLooping) const {
    // Muting only takes the gain to 0 and leaves the pause flag as it is. Otherwise the factors
    // multiply: a volume of 0.5 in a group with a gain of 0.5 gives 0.25.
    const float gain = m_isMuted ? 0 : m_volume * (m_mixerGroup ? m_mixerGroup->Gain() : 1);
    return {.Gain = gain, .Pitch = m_pitch, .Priority = m_priority, .IsLooping = isLooping, .IsPaused = m_isPaused};
}

void AudioSource::ApplyControls() {
    if (m_clipVoice) {
        m_clipVoice->SetControls(Controls(m_isLooping));
    }
    for (const std::shared_ptr<Voice>& voice : m_oneShots) {
        voice->SetControls(Controls(false));
    }
}

}  // namespace Engine
