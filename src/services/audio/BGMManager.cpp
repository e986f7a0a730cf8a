/*
 * Passes music commands on to the audio manager and keeps the last key beside them. The commands
 * that start music set the key, and stopping clears it, so the same piece can be started again
 * afterwards.
 */
#include "services/audio/BGMManager.h"

#include "services/audio/PraxAudioManager.h"

namespace Marlo::Utilities {

REGISTER_TYPE(BGMManager, Component);

void BGMManager::PlayBGM(const std::string& key, float fadeTime, float volume) {
    // The comparison is by key alone: asking for the playing piece with another volume or fade
    // changes nothing.
    if (const auto audio = PraxAudioManager::I(); audio && key != m_playingKey) {
        m_playingKey = key;
        audio->PlayMusicLoop(key, fadeTime, volume);
    }
}

void BGMManager::CrossBGM(const std::string& key, float volume) {
    if (const auto audio = PraxAudioManager::I()) {
        m_playingKey = key;
        audio->CrossMusicLoop(key, volume);
    }
}

void BGMManager::VerticalMixBGM(const std::string& key, float fadeTime, float volume) {
    m_playingKey = key;
    if (const auto audio = PraxAudioManager::I()) {
        audio->VerticalMixMusicLoop(key, fadeTime, volume);
    }
}

void BGMManager::StopBGM(float fadeTime) {
    m_playingKey.clear();
    if (const auto audio = PraxAudioManager::I()) {
        audio->StopMusic(fadeTime);
    }
}

void BGMManager::SetVolume(float volume) {
    // Leaves the mute switch as it is, unlike PraxAudioManager::SetMusicVolume.
    if (const auto audio = PraxAudioManager::I()) {
        audio->SetMusicLoopVolume(volume);
    }
}

}  // namespace Marlo::Utilities
