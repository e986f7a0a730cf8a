/*
 * Opens the sound card through SDL and lets it pull samples from the mixer in a callback. The
 * mixer must outlive this object, as the callback holds a bare pointer to it.
 */
#include "engine/audio/DeviceAudioOutput.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/audio/VoiceMixer.h"

namespace Engine {
namespace {

constexpr Uint16 BUFFER_FRAMES = 1024;  ///< 23 ms.

void FillBuffer(void* mixer, Uint8* buffer, int byteCount) {
    static_cast<VoiceMixer*>(mixer)->Mix(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(byteCount) / sizeof(float)});
}

}  // namespace

DeviceAudioOutput::DeviceAudioOutput(VoiceMixer& mixer) {
    mixer.SetWaitsForSound(false);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_AudioSpec format{};
    format.freq = VoiceMixer::SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = VoiceMixer::CHANNELS;
    format.samples = BUFFER_FRAMES;
    format.callback = FillBuffer;
    format.userdata = &mixer;

    // No format changes are allowed, so SDL converts if the card differs and the callback still
    // gets floats.
    m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (m_device == 0) {
        // Copies the message before the shutdown can change it. The destructor does not run after
        // a throw here, so the subsystem is released by hand.
        const std::runtime_error failure(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw failure;
    }
    // SDL opens a device paused.
    SDL_PauseAudioDevice(m_device, SDL_FALSE);
}

DeviceAudioOutput::~DeviceAudioOutput() {
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine
