#pragma once

#include <vector>

#include "engine/input/RaycastResult.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// Finds one kind of thing under a screen point. Every enabled raycaster takes part in `EventSystem::RaycastAll`.
class Raycaster : public Component {
public:
    /// Appends its hits, in any order. The caller fills in their `module` and `screenPosition`.
    virtual void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) = 0;
    /// The hits of a deeper camera come first. Null stands for an overlay, which comes before all cameras.
    virtual Camera* EventCamera() const = 0;

    /// The enabled raycasters.
    static const std::vector<Ref<Raycaster>>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The screen point in the pixels of the event camera, whose texture may differ from the screen in size.
    Vec2 ToCameraPixels(Vec2 screenPosition) const;
};

}  // namespace Engine
