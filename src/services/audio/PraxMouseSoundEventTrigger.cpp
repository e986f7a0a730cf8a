/*
 * Plays one sound on pointer down and another on pointer up, handing the first one's variation
 * index to the second so that the two match; an empty key plays nothing.
 */
#include "services/audio/PraxMouseSoundEventTrigger.h"

#include "services/audio/PraxAudioManager.h"

namespace Marlo {

REGISTER_TYPE(PraxMouseSoundEventTrigger, Component);

void PraxMouseSoundEventTrigger::Reflect(TypeBuilder<PraxMouseSoundEventTrigger>& type) {
    type.Field("MouseDown", &PraxMouseSoundEventTrigger::MouseDown)
        .Field("MouseUp", &PraxMouseSoundEventTrigger::MouseUp);
}

void PraxMouseSoundEventTrigger::OnPointerDown(const PointerEventData&) {
    if (!MouseDown.empty()) {
        m_index = PraxAudioManager::I()->PlaySoundOneShotMono(MouseDown);
    }
}

void PraxMouseSoundEventTrigger::OnPointerUp(const PointerEventData&) {
    if (!MouseUp.empty()) {
        // If the press played variation 2, the release asks for its own variation 2.
        m_index = PraxAudioManager::I()->PlaySoundOneShotMono(MouseUp, m_index);
    }
}

}  // namespace Marlo
