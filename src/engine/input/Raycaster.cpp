/*
 * Keeps the list of enabled raycasters in step as they come and go, and converts screen points to
 * the pixels of a raycaster's own camera.
 */
#include "engine/input/Raycaster.h"

#include "engine/input/EnabledList.h"
#include "engine/input/ScreenMapping.h"

namespace Engine {

const std::vector<Ref<Raycaster>>& Raycaster::All() { return EnabledList<Raycaster>::Items(); }

void Raycaster::OnEnable() { EnabledList<Raycaster>::Add(*this); }

void Raycaster::OnDisable() { EnabledList<Raycaster>::Remove(*this); }

Vec2 Raycaster::ToCameraPixels(Vec2 screenPosition) const {
    return screenPosition * CameraPixelsPerScreenPixel(EventCamera());
}

REGISTER_TYPE(Raycaster, Component);

}  // namespace Engine
