/*
 * Ties a loop to the component: enabling starts it and keeps the track, and disabling hands the
 * track back, so each enabling plays from a new track.
 */
#include "services/audio/LoopSoundPlayer.h"

#include "services/audio/PraxAudioManager.h"

namespace Marlo {

REGISTER_TYPE(LoopSoundPlayer, Component);

void LoopSoundPlayer::Reflect(TypeBuilder<LoopSoundPlayer>& type) {
    type.Field("m_loopSound", &LoopSoundPlayer::m_loopSound);
}

void LoopSoundPlayer::OnEnable() { m_currentTrack = PraxAudioManager::I()->PlaySoundLoop(m_loopSound); }

void LoopSoundPlayer::OnDisable() {
    if (const auto audio = PraxAudioManager::I()) {
        audio->StopLoopSound(std::exchange(m_currentTrack, nullptr));
    }
}

}  // namespace Marlo
