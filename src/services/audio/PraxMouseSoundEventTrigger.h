#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Marlo {

/// Sounds a press and its release, with matching variations.
class PraxMouseSoundEventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string MouseDown;
    std::string MouseUp;

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;

    static void Reflect(TypeBuilder<PraxMouseSoundEventTrigger>& type);

private:
    int m_index = -1;  ///< The variation played last; none at first.
};

}  // namespace Marlo
