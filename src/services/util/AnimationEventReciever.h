#pragma once

#include <string>
#include <vector>

#include "services/Marlo.h"

namespace Marlo::Common {

struct AnimationCombineEvent {
    std::string TriggerKey;
    ContentEvent<> OnTrigger;

    AnimationCombineEvent() = default;
    explicit AnimationCombineEvent(std::string key) : TriggerKey(std::move(key)) {}

    static void Reflect(TypeBuilder<AnimationCombineEvent>& type);
};

/// Passes an animation's events on by key. Of two entries with one key the first counts; an unknown key is logged.
class AnimationEventReciever : public Component {
public:
    std::vector<AnimationCombineEvent> Recievables;

    void Trigger(const std::string& key);
    void AddListener(const std::string& key, Action callback);

    static void Reflect(TypeBuilder<AnimationEventReciever>& type);

private:
    ContentEvent<>* Find(const std::string& key);
};

}  // namespace Marlo::Common
