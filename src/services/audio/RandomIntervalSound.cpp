/*
 * Adds up frame time while enabled and plays a sound when the sum passes a wait, then draws the
 * next wait. Disabling stops the updates but keeps the sum.
 */
#include "services/audio/RandomIntervalSound.h"

#include "services/audio/PraxAudioManager.h"
#include "services/events/UpdateManager.h"

namespace Marlo {

REGISTER_TYPE(RandomIntervalSound, Component);

void RandomIntervalSound::Reflect(TypeBuilder<RandomIntervalSound>& type) {
    type.Field("m_sound", &RandomIntervalSound::m_sound)
        .Field("m_min", &RandomIntervalSound::m_min)
        .Field("m_max", &RandomIntervalSound::m_max);
}

void RandomIntervalSound::OnEnable() { UpdateManager::RegisterUpdate({this, &RandomIntervalSound::Tick}); }

void RandomIntervalSound::OnDisable() { UpdateManager::UnregisterUpdate({this, &RandomIntervalSound::Tick}); }

void RandomIntervalSound::Tick() {
    m_timeCount += Time::Delta();
    if (m_waitTime < m_timeCount) {
        PraxAudioManager::I()->PlaySoundOneShotMono(m_sound);
        m_timeCount = 0;
        // Without a proper range the wait is fixed at m_min; with both at 0, it plays on every
        // tick that takes time.
        m_waitTime = m_min < m_max ? Random::Range(m_min, m_max) : m_min;
    }
}

}  // namespace Marlo
