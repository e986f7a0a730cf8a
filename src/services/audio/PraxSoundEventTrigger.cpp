/*
 * Ties an inherited event trigger to the audio manager: creation registers TriggerSound as the
 * receiver and hands over SoundName as its parameter.
 */
#include "services/audio/PraxSoundEventTrigger.h"

#include "services/audio/PraxAudioManager.h"

namespace Marlo {

REGISTER_TYPE(PraxSoundEventTrigger, EventTriggerBehaviourBase);

void PraxSoundEventTrigger::Reflect(TypeBuilder<PraxSoundEventTrigger>& type) {
    type.Field("SoundName", &PraxSoundEventTrigger::SoundName)
        .Operation("TriggerSound", &PraxSoundEventTrigger::TriggerSound);
}

void PraxSoundEventTrigger::OnCreate() {
    m_receiverDelegate.Add({this, &PraxSoundEventTrigger::TriggerSound});
    // Read only at creation, so a later change to SoundName is not passed on.
    m_strParams = SoundName;
}

void PraxSoundEventTrigger::TriggerSound(const std::string& sound) {
    PraxAudioManager::I()->PlaySoundOneShotMono(sound);
}

}  // namespace Marlo
