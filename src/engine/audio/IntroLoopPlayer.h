#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class AudioMixerGroup;
class AudioSource;
class IntroLoopAudio;

/// Plays music with an intro and a gapless loop, and fades from one piece to the next. Fades ignore the time scale.
class IntroLoopPlayer : public Component {
public:
    /// Fades from whatever plays to `music`, which starts `startTime` seconds into its clip. A start beyond the
    /// clip's end lands where the loop would be by then.
    void Play(std::shared_ptr<IntroLoopAudio> music, float fadeSeconds = 0, double startTime = 0);
    void Stop(float fadeSeconds = 0);
    /// Decodes the music in the background.
    static void Preload(const IntroLoopAudio& music);

    /// False from `Stop` on, even while the music fades out.
    virtual bool IsPlaying() const { return m_current != nullptr; }
    /// Where the latest music is within its clip; 0 when none plays.
    double PlayheadSeconds() const;
    std::int64_t PlayheadSamples() const;

    /// A piece keeps the volume that its asset had at `Play`, until this is called.
    void ApplyVolumes();
    void SetMixerGroup(const std::shared_ptr<AudioMixerGroup>& group);

    /// The source that the internal ones were copied from.
    AudioSource& TemplateSource() const;
    std::vector<AudioSource*> InternalSources() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    /// One source, and the piece on it.
    struct Deck {
        void FadeTo(float target, float seconds);
        void Advance(float seconds);

        Ref<AudioSource> Source;
        std::shared_ptr<IntroLoopAudio> Music;
        float Volume = 1;
        float Level = 0;  ///< The fade, from 0 to 1.
        float TargetLevel = 0;
        float SecondsLeft = 0;
    };

    /// With a third deck, a change in the middle of a cross-fade cuts nothing off.
    static constexpr std::size_t DECK_COUNT = 3;

    Ref<AudioSource> m_template;
    std::array<Deck, DECK_COUNT> m_decks;
    Deck* m_current = nullptr;
};

}  // namespace Engine
