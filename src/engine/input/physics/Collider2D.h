#pragma once

#include <vector>

#include "engine/input/physics/ColliderBase.h"

namespace Engine {

/// A flat shape in its object's XY plane. Point tests and overlaps look along the world's Z and ignore depth;
/// a ray meets the shape where it really is.
class Collider2D : public ColliderBase {
public:
    /// Moves the shape, in the object's own space.
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { m_offset = offset; }

    /// Whether a world point lies in the shape. Never while the collider is disabled or inactive.
    virtual bool OverlapPoint(Vec2 worldPoint) const;
    /// The box around the shape, in the world.
    Rect WorldBounds() const override;

    SceneObject* BodyObject() const override;
    Vec3 WorldCenter() const override;
    std::optional<float> Raycast(const Ray& ray) const override;

    static void Reflect(TypeBuilder<Collider2D>& type);

protected:
    /// Appends the shape's corners in the object's own space, without the offset.
    virtual void AppendOutline(std::vector<Vec2>& corners) const = 0;

private:
    bool Overlaps(const ColliderBase& other) const override;
    ColliderBase& Representative() override;
    void Notify(Component& listener, ColliderBase& other, ContactStage stage, bool isTrigger) const override;

    // Both give a buffer that the next call of either overwrites.
    const std::vector<Vec2>& LocalOutline() const;
    const std::vector<Vec2>& WorldOutline() const;

    Vec2 m_offset{0};
    mutable std::vector<Vec2> m_corners;
};

}  // namespace Engine
