/*
 * Plays music as intro-and-loop clips and picks where new music starts when one piece gives way to
 * another. Starts of playback go through Begin, which keeps a copy of the entry and scales its
 * volume; the cross-fade and the vertical mix read that copy, with the playhead, to work out a
 * start time in the new music. Stopping clears the copy, so the state here and the base player's
 * change together.
 */
#include "services/audio/PraxMusicPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IntroLoopAudio.h"

namespace Marlo::Utilities {
namespace {

bool IsMusicOrLog(const AudioData& audio) {
    if (!audio.IntroAudio()) {
        Log::Error("\"{}\" has no intro and loop, so it cannot be played as music", audio.Key);
        return false;
    }
    return true;
}

// Needs an entry with intro audio. Converting to double first keeps fractions: 72000 samples at
// 48000 Hz give 1.5 seconds.
double SecondsAt(const AudioData& music, std::int64_t sample) {
    return static_cast<double>(sample) / music.IntroAudio()->audioClip->SampleRate();
}

}  // namespace

REGISTER_TYPE(PraxMusicPlayer, IntroLoopPlayer);

void PraxMusicPlayer::PlayMusic(const AudioData& audio, float fadeTime, float targetVolume) {
    if (IsMusicOrLog(audio)) {
        Begin(audio, fadeTime, targetVolume, 0);
    }
}

void PraxMusicPlayer::CrossMusic(const AudioData& audio, float targetVolume) {
    // Unlike the other two ways to change music, this one ignores an unplayable entry without
    // logging it.
    if (!audio.IntroAudio()) {
        return;
    }
    if (!IsPlaying()) {
        Begin(audio, PLAIN_FADE_TIME, targetVolume, 0);
    } else if (audio.Bars.empty() || m_playingAudio->Bars.empty()) {
        // When both entries lack bars, the new one is named.
        Log::Warning("\"{}\" has no bars to cross-fade at", audio.Bars.empty() ? audio.Key : m_playingAudio->Key);
        Begin(audio, PLAIN_FADE_TIME, targetVolume, 0);
    } else {
        CrossAtBar(audio, targetVolume);
    }
}

// Bars holds the sample at which each bar ends, in rising order. With ends at 48000 and 96000,
// 48000 Hz and the playhead at 60000, the bar runs from 1 to 2 seconds and a quarter is done. The
// fade lasts 0.75 seconds, and new music whose first bar ends at 2 seconds starts at 0.5.
void PraxMusicPlayer::CrossAtBar(const AudioData& audio, float targetVolume) {
    const AudioData& playing = *m_playingAudio;
    // Read once: on a sound card the playhead moves on meanwhile, and might leave the bar.
    const std::int64_t playhead = PlayheadSamples();
    // A playhead exactly on a boundary belongs to the bar that begins there. After the last
    // boundary, the clip's end closes the bar.
    const auto barEnd = std::ranges::upper_bound(playing.Bars, playhead);
    const bool isLastBar = barEnd == playing.Bars.end();

    const double start = SecondsAt(playing, barEnd == playing.Bars.begin() ? 0 : *std::prev(barEnd));
    const double end = SecondsAt(playing, isLastBar ? playing.IntroAudio()->audioClip->SampleCount() : *barEnd);
    const double now = SecondsAt(playing, playhead);
    const double doneShare = end > start ? (now - start) / (end - start) : 0;

    const auto fadeTime = static_cast<float>(end - now);
    const double startTime = SecondsAt(audio, audio.Bars.front()) * doneShare;
    // Begin overwrites the entry that "playing" refers to, so the old music's times must be worked
    // out before this call.
    Begin(audio, fadeTime, targetVolume, startTime);
    if (isLastBar) {
        Log::Info("Play lasts bar fade : {} start : {} ", fadeTime, static_cast<float>(startTime));
    } else {
        Log::Info("Play noraml bar fade : {} start : {} ", fadeTime, static_cast<float>(startTime));
    }
}

void PraxMusicPlayer::VerticalMixMusic(const AudioData& audio, float fadeTime, float targetVolume) {
    if (!m_playingAudio) {
        PlayMusic(audio, fadeTime, targetVolume);
    } else if (IsMusicOrLog(audio)) {
        // During the intro this is 0, so the new music enters at its loop. With boundaries at 4
        // seconds in the old and 2 in the new, a playhead at 10 leads to a start at 8.
        const double intoLoop = std::max(0.0, PlayheadSeconds() - m_playingAudio->IntroAudio()->introBoundary);
        Begin(audio, fadeTime, targetVolume, audio.IntroAudio()->introBoundary + intoLoop);
    }
}

void PraxMusicPlayer::StopMusic(float fadeTime) {
    // IsPlaying is false from here on, even while the fade runs, so a following CrossMusic makes a
    // plain fade.
    m_playingAudio.reset();
    Stop(fadeTime);
}

void PraxMusicPlayer::SetVolume(float volume) {
    m_internalVolume = volume;
    if (m_playingAudio) {
        m_playingAudio->IntroAudio()->volume = volume;
        ApplyVolumes();
    }
}

void PraxMusicPlayer::SetMute(bool isMute) {
    for (AudioSource* source : InternalSources()) {
        source->SetMuted(isMute);
    }
}

bool PraxMusicPlayer::GetMute() const {
    const std::vector<AudioSource*> sources = InternalSources();
    // SetMute treats the sources alike, so the first speaks for them; without sources the player
    // counts as not muted.
    return !sources.empty() && sources.front()->IsMuted();
}

void PraxMusicPlayer::SetAudioMixerGroup(const std::shared_ptr<AudioMixerGroup>& group) {
    TemplateSource().SetMixerGroup(group);
    SetMixerGroup(group);
}

void PraxMusicPlayer::Begin(const AudioData& audio, float fadeTime, float targetVolume, double startTime) {
    m_playingAudio = audio;
    audio.IntroAudio()->volume = m_internalVolume * targetVolume;
    Play(audio.IntroAudio(), fadeTime, startTime);
}

}  // namespace Marlo::Utilities
