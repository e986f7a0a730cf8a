#pragma once

#include "services/input/EventTriggerBehaviourBase.h"

namespace Marlo {

/// Plays a one-shot whenever the kind of event that it is set to happens on its object.
class PraxSoundEventTrigger : public EventTriggerBehaviourBase {
public:
    std::string SoundName;

    void TriggerSound(const std::string& sound);

    static void Reflect(TypeBuilder<PraxSoundEventTrigger>& type);

protected:
    void OnCreate() override;
};

}  // namespace Marlo
