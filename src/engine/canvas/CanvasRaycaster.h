#pragma once

#include "engine/input/Raycaster.h"

namespace Engine {

/// Lets pointers hit the graphics of the canvas on its object, topmost first.
///
/// It reaches into nested canvases too, except those with their own sorting, which need their own.
class CanvasRaycaster final : public Raycaster {
public:
    void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) override;
    Camera* EventCamera() const override;
};

}  // namespace Engine
