#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/Orvin.h"

namespace Orvin {

struct AudioInfo {
    std::shared_ptr<AudioClip> clip;
    bool isLoop = false;
    float delay = 0;
};

/// Plays clips on child sources that last as long as their sound. A later sound outranks those still playing.
class AudioPlayer : public Component {
public:
    /// For the sounds that start from now on.
    void SetVolume(float volume) { m_volume = volume; }
    /// Also for those that are playing.
    void SetMute(bool isMute);

    void Play(std::shared_ptr<AudioClip> clip, float delay) { Play(std::move(clip), false, delay); }
    /// Without a clip, the routine fails once the delay has passed.
    void Play(std::shared_ptr<AudioClip> clip, bool isLoop = false, float delay = 0);
    /// Destroys every active object below it that is not named as its own.
    void Stop();

    static void Reflect(TypeBuilder<AudioPlayer>& type);

private:
    Routine PlaySource(AudioInfo info);

    float m_volume = 1;
    bool m_isMute = false;
    int m_amount = 0;  ///< Sources that are still within the first length of their clip.
};

}  // namespace Orvin
