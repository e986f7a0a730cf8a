/*
 * Looks up the event camera through the raycaster that made the hit, and gives null without one.
 */
#include "engine/input/PointerEventData.h"

#include "engine/input/Raycaster.h"

namespace Engine {

Camera* PointerEventData::PressEventCamera() const {
    return pressRaycast.module ? pressRaycast.module->EventCamera() : nullptr;
}

Camera* PointerEventData::EnterEventCamera() const {
    return currentRaycast.module ? currentRaycast.module->EventCamera() : nullptr;
}

}  // namespace Engine
