#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Raycaster;
class SceneObject;

/// One thing that lies under a screen point.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Raycaster> module;  ///< The raycaster that found it.
    Vec2 screenPosition{0};
    Vec3 worldPosition{0};

    // What orders the hits of one camera, weightiest first. Ties go to the object later in the hierarchy.
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;       ///< Place in the drawing order; counts only among the hits of one raycaster.
    float distance = 0;  ///< Along the camera's ray.

    /// False for an empty result, and once the object is destroyed.
    bool IsValid() const { return object != nullptr; }
};

}  // namespace Engine
