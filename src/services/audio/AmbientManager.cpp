/*
 * Keeps a map from each bed's key to its track, so that a bed can be stopped later by an equal
 * description. The same sound at two volumes makes two keys, and so two beds.
 */
#include "services/audio/AmbientManager.h"

#include "services/audio/PraxAudioManager.h"

namespace Marlo::Utilities {

REGISTER_TYPE(AmbientManager, Component);

void AmbientManager::Join(const AmbientEnv& env) {
    if (m_activeEnvs.contains(env.GetKey())) {
        Log::Warning("Join enviroment '{}' is duplicated", env.Sound);
    } else if (const auto audio = PraxAudioManager::I()) {
        m_activeEnvs.emplace(env.GetKey(), audio->PlayAmbience(env.Sound, env.Volume, env.FadeTime));
    }
}

void AmbientManager::Leave(const AmbientEnv& env) {
    // The entry goes even when the audio manager is gone already.
    const auto active = m_activeEnvs.extract(env.GetKey());
    if (!active) {
        Log::Warning("Try to leave enviroment '{}' is not exist", env.GetKey());
    } else if (const auto audio = PraxAudioManager::I()) {
        audio->StopAmbience(active.mapped(), env.FadeTime);
    }
}

void AmbientManager::Clear(float fadeTime) {
    if (const auto audio = PraxAudioManager::I()) {
        for (const auto& [key, track] : m_activeEnvs) {
            audio->StopAmbience(track, fadeTime > 0 ? fadeTime : DEFAULT_FADE_TIME);
        }
    }
    m_activeEnvs.clear();
    ++m_clearCount;
}

// Clearing comes first, so a bed that plays already is not refused as a duplicate: it fades out
// and starts anew.
void AmbientManager::Change(const AmbientEnv& env) {
    Clear(env.FadeTime);
    Join(env);
}

}  // namespace Marlo::Utilities
