/*
 * Cross-fades music over a small set of decks, each an audio source copied from one template. Play
 * fades out what is heard, takes over the quietest deck and fades it in; OnUpdate then moves each
 * unfinished fade on by unscaled time. FadeTo and Advance do the work on a deck, and a deck whose
 * fade reaches 0 lets go of its clip and its piece.
 */
#include "engine/audio/IntroLoopPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IntroLoopAudio.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace Engine {

REGISTER_TYPE(IntroLoopPlayer, Component);

void IntroLoopPlayer::OnCreate() {
    AudioSource& source = SceneObject::Create("MusicSource", &Owner()).AddComponent<AudioSource>();
    source.SetLooping(true);
    source.SetPriority(0);
    m_template = &source;
    // The copies are made after the template is set up, so that each deck starts out looping and
    // with the same priority.
    for (Deck& deck : m_decks) {
        deck.Source = Instantiate(source.Owner(), &Owner()).GetComponent<AudioSource>();
    }
}

void IntroLoopPlayer::Play(std::shared_ptr<IntroLoopAudio> music, float fadeSeconds, double startTime) {
    Stop(fadeSeconds);
    if (!music) {
        return;
    }
    // Stop has run first, so with a fade of 0 the old deck is already at level 0 and free to be
    // taken again. Levels of 0.6, 0.3 and 0 give the third deck; equal levels give the first of
    // them.
    Deck& deck = *std::ranges::min_element(m_decks, {}, &Deck::Level);
    deck.Source->Stop();
    deck.Source->SetClip(music->audioClip);
    deck.Source->SetLoopRange(music->introBoundary, 0);
    deck.Source->SetPlayTime(startTime);
    deck.Volume = music->volume;
    deck.Music = std::move(music);
    deck.Level = 0;
    // This sets the source's volume before it starts: 0 for a timed fade, the full volume at once
    // for a fade of 0.
    deck.FadeTo(1, fadeSeconds);
    deck.Source->Play();
    m_current = &deck;
}

void IntroLoopPlayer::Stop(float fadeSeconds) {
    for (Deck& deck : m_decks) {
        // A deck that is on its way out already is never held up by a slower fade.
        if (deck.Music && (&deck == m_current || fadeSeconds < deck.SecondsLeft)) {
            deck.FadeTo(0, fadeSeconds);
        }
    }
    m_current = nullptr;
}

void IntroLoopPlayer::Preload(const IntroLoopAudio& music) { music.audioClip->LoadAudioData(); }

double IntroLoopPlayer::PlayheadSeconds() const { return m_current ? m_current->Source->PlayTime() : 0; }

std::int64_t IntroLoopPlayer::PlayheadSamples() const { return m_current ? m_current->Source->PlayTimeInSamples() : 0; }

void IntroLoopPlayer::ApplyVolumes() {
    for (Deck& deck : m_decks) {
        // An empty deck must be passed over: its target is 0, so Advance would count it as arrived
        // and reach through a null Music.
        if (deck.Music) {
            deck.Volume = deck.Music->volume;
            deck.Advance(0);
        }
    }
}

void IntroLoopPlayer::SetMixerGroup(const std::shared_ptr<AudioMixerGroup>& group) {
    for (Deck& deck : m_decks) {
        deck.Source->SetMixerGroup(group);
    }
}

AudioSource& IntroLoopPlayer::TemplateSource() const { return *m_template; }

std::vector<AudioSource*> IntroLoopPlayer::InternalSources() const {
    std::vector<AudioSource*> sources;
    for (const Deck& deck : m_decks) {
        if (deck.Source) {
            sources.push_back(deck.Source);
        }
    }
    return sources;
}

void IntroLoopPlayer::OnUpdate() {
    for (Deck& deck : m_decks) {
        if (deck.SecondsLeft > 0) {
            deck.Advance(Time::UnscaledDelta());
        }
    }
}

void IntroLoopPlayer::Deck::FadeTo(float target, float seconds) {
    TargetLevel = target;
    SecondsLeft = seconds;
    Advance(0);
}

void IntroLoopPlayer::Deck::Advance(float seconds) {
    // With no time left this is true even for a step of 0, which also keeps the division below
    // from dividing by 0.
    const bool isArriving = !(seconds < SecondsLeft);
    // The step is a share of the time left, which keeps the fade straight: from 0 to 1 in 2
    // seconds, steps of 0.5 give 0.25, then a third of the remaining 0.75, so 0.5.
    Level = isArriving ? TargetLevel : std::lerp(Level, TargetLevel, seconds / SecondsLeft);
    SecondsLeft = isArriving ? 0 : SecondsLeft - seconds;
    Source->SetVolume(Volume * Level);
    if (isArriving && TargetLevel == 0) {
        Source->SetClip(nullptr);
        // A piece takes many megabytes once decoded, and the next may be long in coming; it is decoded again if so.
        if (Music->audioClip) {
            Music->audioClip->UnloadAudioData();
        }
        Music.reset();
    }
}

}  // namespace Engine
