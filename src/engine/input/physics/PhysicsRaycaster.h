#pragma once

#include "engine/input/Raycaster.h"

namespace Engine {

/// Beside a camera, finds the 2D and 3D colliders that the camera sees. It does so while the camera is disabled,
/// too: disable the raycaster to stop it.
///
/// A 2D collider is ordered by the sorting of its object's renderer, or else of the canvas that it lies in.
class PhysicsRaycaster : public Raycaster {
public:
    /// Bit n lets the objects of layer n be hit, provided that the camera sees that layer.
    int EventMask() const { return m_eventMask; }
    void SetEventMask(int mask) { m_eventMask = mask; }

    void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) override;
    Camera* EventCamera() const override;

    static void Reflect(TypeBuilder<PhysicsRaycaster>& type);

private:
    int m_eventMask = -1;
};

}  // namespace Engine
