#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Reflection.h"

namespace Engine {

class AudioClip;

/// A piece of music: the clip is heard from its start once, and from `introBoundary` to its end for ever after.
class IntroLoopAudio : public Asset {
public:
    float volume = 1;
    std::shared_ptr<AudioClip> audioClip;
    double introBoundary = 0;  ///< Seconds; a double, because the loop is cut to the sample.

    void OnLoaded() override;
    static void Reflect(TypeBuilder<IntroLoopAudio>& type);
};

}  // namespace Engine
