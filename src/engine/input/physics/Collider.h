/*
 * Joins the collider interface to a Volume: a 3D shape implements WorldVolume, and raycasts,
 * bounds and overlaps follow from it.
 */
#pragma once

#include "engine/input/physics/ColliderBase.h"
#include "engine/input/physics/Volume.h"

namespace Engine {

/// A solid shape in the world.
class Collider : public ColliderBase {
public:
    /// In the object's own space.
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center) { m_center = center; }

    SceneObject* BodyObject() const override;
    Vec3 WorldCenter() const override;
    // Looks at the geometry alone and does not check whether the collider is enabled.
    std::optional<float> Raycast(const Ray& ray) const override { return WorldVolume().Raycast(ray); }

    static void Reflect(TypeBuilder<Collider>& type);

private:
    // Has to include the centre offset and the transform's rotation and scale, since callers apply
    // no transform of their own.
    virtual Volume WorldVolume() const = 0;

    Rect WorldBounds() const override;
    bool Overlaps(const ColliderBase& other) const override;
    void Notify(Component& listener, ColliderBase& other, ContactStage stage, bool isTrigger) const override;

    Vec3 m_center{0};
};

}  // namespace Engine
