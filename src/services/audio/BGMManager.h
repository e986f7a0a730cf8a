#pragma once

#include "framework/singletons/MonoSingleton.h"
#include "services/Marlo.h"

namespace Marlo::Utilities {

/// The story's music by key. It remembers the key that it was given last, so that asking again does not restart it.
/// Music that is played or stopped through the audio manager itself goes unnoticed here.
class BGMManager : public MonoSingleton<BGMManager> {
public:
    /// Does nothing for the key that plays already.
    void PlayBGM(const std::string& key, float fadeTime, float volume);
    /// A cross-fade on the bar, also into the music that plays.
    void CrossBGM(const std::string& key, float volume);
    void VerticalMixBGM(const std::string& key, float fadeTime, float volume);
    void StopBGM(float fadeTime);
    /// Changes the music volume itself, the one that the settings page sets.
    void SetVolume(float volume);
    /// Empty while it is stopped.
    const std::string& PlayingKey() const { return m_playingKey; }

private:
    std::string m_playingKey;
};

}  // namespace Marlo::Utilities
