#pragma once

#include "engine/input/physics/Collider2D.h"

namespace Engine {

/// Any closed outline, concave or not, in the object's own space.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }

    static void Reflect(TypeBuilder<PolygonCollider2D>& type);

private:
    void AppendOutline(std::vector<Vec2>& corners) const override;

    std::vector<Vec2> m_points;
};

}  // namespace Engine
