#pragma once

#include <string>

#include "engine/input/physics/ContactHandlers.h"
#include "services/Marlo.h"

namespace Engine {
class Collider2D;
}  // namespace Engine

namespace Marlo::Utilities {

/// Reports the 2D colliders with one tag that enter, stay in and leave its trigger.
class HitTrigger : public Component, public IContactHandler2D {
public:
    ContentEvent<Collider2D*> onTrigger;
    ContentEvent<Collider2D*> onExit;  ///< Also, with no collider, when the component is disabled.
    ContentEvent<Collider2D*> onStay;
    int triggerCount = 1;  ///< After this many entries no exit is reported; 0 or less is no limit.
    std::string ActiveTag;
    float triggerDelay = 0;
    float exitDelay = 0;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;

    static void Reflect(TypeBuilder<HitTrigger>& type);

protected:
    void OnDisable() override;

    int m_triggerCount = 0;

private:
    bool IsLimitReached() const { return triggerCount > 0 && m_triggerCount >= triggerCount; }
    Routine Report(ContentEvent<Collider2D*> HitTrigger::*event, Ref<Collider2D> other, float delay);
};

}  // namespace Marlo::Utilities
