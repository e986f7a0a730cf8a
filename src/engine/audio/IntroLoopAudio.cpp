/*
 * Registers the music asset and its three reflected fields, and makes loading fail with an
 * exception for a piece without a clip or with a negative boundary.
 */
#include "engine/audio/IntroLoopAudio.h"

#include "engine/audio/AudioClip.h"

namespace Engine {

REGISTER_TYPE(IntroLoopAudio, Asset);

void IntroLoopAudio::Reflect(TypeBuilder<IntroLoopAudio>& type) {
    type.Field("volume", &IntroLoopAudio::volume)
        .Field("audioClip", &IntroLoopAudio::audioClip)
        .Field("introBoundary", &IntroLoopAudio::introBoundary);
}

void IntroLoopAudio::OnLoaded() {
    if (!audioClip || introBoundary < 0) {
        throw std::invalid_argument("music needs an audioClip, and an introBoundary of 0 or more");
    }
}

}  // namespace Engine
