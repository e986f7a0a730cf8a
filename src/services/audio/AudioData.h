#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/Marlo.h"
#include "services/audio/VibrationType.h"

namespace Engine {
class AudioClip;
class IntroLoopAudio;
}  // namespace Engine

namespace Marlo {

/// One entry of the audio table: a sound with its variations, a spoken line or a piece of music.
struct AudioData {
    std::string Key;
    float Probability = 1;  ///< The chance that a voice speaks at all; music and sounds ignore it.
    std::vector<std::shared_ptr<AudioClip>> Clips;
    bool IsLoopMusic = false;
    std::vector<std::shared_ptr<IntroLoopAudio>> IntroAudios;  ///< Only the first is used.
    std::vector<int> Bars;                             ///< The samples at which the music's bars end, ascending.
    VibrationType Vibration = VibrationType::Unknown;  ///< Goes with a one-shot.

    /// The first, second and third clip; none where there are fewer.
    std::shared_ptr<AudioClip> Loop() const { return ClipAt(0); }
    std::shared_ptr<AudioClip> Intro() const { return ClipAt(1); }
    std::shared_ptr<AudioClip> End() const { return ClipAt(2); }
    /// None unless the entry is music.
    std::shared_ptr<IntroLoopAudio> IntroAudio() const;

    static void Reflect(TypeBuilder<AudioData>& type);

private:
    std::shared_ptr<AudioClip> ClipAt(std::size_t index) const { return index < Clips.size() ? Clips[index] : nullptr; }
};

/// How a one-shot is played.
struct AudioParam {
    float Pitch = 1;

    static void Reflect(TypeBuilder<AudioParam>& type);
};

/// A piece of music with its bars, apart from the table.
struct PraxMusicData {
    std::shared_ptr<IntroLoopAudio> IntroAudio;
    std::vector<int> Bars;

    static void Reflect(TypeBuilder<PraxMusicData>& type);
};

}  // namespace Marlo
