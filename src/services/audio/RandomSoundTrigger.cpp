/*
 * Plays a sound from a named group, on request through Play or from a polled update. Tick runs
 * only while the component is enabled and compares the clock with a stored due time; both routes
 * end in Play, which picks the pitch.
 */
#include "services/audio/RandomSoundTrigger.h"

#include "services/audio/PraxAudioManager.h"
#include "services/events/UpdateManager.h"

namespace Marlo {

REGISTER_TYPE(RandomSoundTrigger, Component);

void RandomSoundTrigger::Reflect(TypeBuilder<RandomSoundTrigger>& type) {
    type.Field("m_soundGroup", &RandomSoundTrigger::m_soundGroup)
        .Field("m_isPolling", &RandomSoundTrigger::m_isPolling)
        .Field("m_pollingMin", &RandomSoundTrigger::m_pollingMin)
        .Field("m_pollingMax", &RandomSoundTrigger::m_pollingMax)
        .Field("m_isAdjusting", &RandomSoundTrigger::m_isAdjusting)
        .Field("m_pitchMin", &RandomSoundTrigger::m_pitchMin)
        .Field("m_pitchMax", &RandomSoundTrigger::m_pitchMax)
        .Operation("Play", &RandomSoundTrigger::Play);
}

void RandomSoundTrigger::Play() {
    if (m_isAdjusting) {
        // The pitch is drawn anew for every play.
        PraxAudioManager::I()->PlaySoundOneShotMono(m_soundGroup, AudioParam{Random::Range(m_pitchMin, m_pitchMax)});
    } else {
        PraxAudioManager::I()->PlaySoundOneShotMono(m_soundGroup);
    }
}

void RandomSoundTrigger::OnEnable() { UpdateManager::RegisterUpdate({this, &RandomSoundTrigger::Tick}); }

void RandomSoundTrigger::OnDisable() { UpdateManager::UnregisterUpdate({this, &RandomSoundTrigger::Tick}); }

void RandomSoundTrigger::Tick() {
    if (m_isPolling && Time::Now() >= m_nextTime) {
        // The due time is a point on the clock, so time spent disabled counts too: at 10 seconds,
        // a draw of 3 makes the next play due at 13.
        m_nextTime = Time::Now() + Random::Range(m_pollingMin, m_pollingMax);
        Play();
    }
}

}  // namespace Marlo
