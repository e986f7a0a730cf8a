/*
 * A 2D collider whose shape is a disc, handed to the base class as a polygon.
 */
#pragma once

#include "engine/input/physics/Collider2D.h"

namespace Engine {

/// A disc around the object's origin.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    static void Reflect(TypeBuilder<CircleCollider2D>& type);

private:
    void AppendOutline(std::vector<Vec2>& corners) const override;

    // In the object's own space, so an uneven scale stretches the disc into an ellipse.
    float m_radius = 0.5f;
};

}  // namespace Engine
