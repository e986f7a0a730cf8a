#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class SoundStream;
class Voice;
struct SampleBuffer;
struct VoiceControls;

/// Plays one clip, and any number of one-shots over it. All follow its volume, pitch, mute and group as they change.
/// Sound ignores the time scale. Disabling the source stops it, and a disabled source plays nothing.
class AudioSource : public Component {
public:
    static constexpr int LOWEST_PRIORITY = 256;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// Another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool IsLooping() const { return m_isLooping; }
    void SetLooping(bool isLooping);
    /// From the next `Play`, a loop repeats only these seconds of the clip. An end of 0 is the clip's end.
    void SetLoopRange(double start, double end);

    float Volume() const { return m_volume; }
    /// Linear, clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    /// The playing speed: 2 is an octave up.
    void SetPitch(float pitch);
    bool IsMuted() const { return m_isMuted; }
    void SetMuted(bool isMuted);
    int Priority() const { return m_priority; }
    /// 0 is the last to be dropped when too much sounds at once.
    void SetPriority(int priority);
    const std::shared_ptr<AudioMixerGroup>& MixerGroup() const { return m_mixerGroup; }
    void SetMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    /// Goes on after `Pause`; otherwise starts the clip anew, from a time set while it was stopped or else from 0.
    void Play();
    void Pause();
    /// Ends the clip and the one-shots.
    void Stop();
    /// True while the clip or a one-shot sounds.
    bool IsPlaying() const;

    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    /// A one-shot from part way in, which the caller can stop by itself. Null when the source is disabled.
    std::shared_ptr<Voice> PlaySamples(std::shared_ptr<const SampleBuffer> sound, double fromSeconds = 0);

    /// The clip's playhead in seconds; 0 once it has ended.
    double PlayTime() const;
    std::int64_t PlayTimeInSamples() const;
    void SetPlayTime(double seconds);

    static void Reflect(TypeBuilder<AudioSource>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool HasClipVoice() const;
    std::shared_ptr<Voice> PlayStream(std::shared_ptr<const SoundStream> sound, double fromSeconds);
    void StartClip(double fromSeconds);
    void StopClip();
    VoiceControls Controls(bool isLooping) const;
    void ApplyControls();

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_mixerGroup;
    float m_volume = 1;
    float m_pitch = 1;
    int m_priority = LOWEST_PRIORITY / 2;
    bool m_isLooping = false;
    bool m_isMuted = false;
    bool m_isPaused = false;
    bool m_playsOnEnable = false;
    double m_loopStart = 0;
    double m_loopEnd = 0;
    double m_startTime = 0;  ///< Where the next `Play` begins.
    std::shared_ptr<Voice> m_clipVoice;
    std::vector<std::shared_ptr<Voice>> m_oneShots;
};

}  // namespace Engine
