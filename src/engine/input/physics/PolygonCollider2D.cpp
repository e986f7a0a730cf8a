/*
 * Appends its points, unchanged and in order, behind the corners that the list already holds;
 * without points it adds none.
 */
#include "engine/input/physics/PolygonCollider2D.h"

namespace Engine {

void PolygonCollider2D::AppendOutline(std::vector<Vec2>& corners) const {
    corners.insert(corners.end(), m_points.begin(), m_points.end());
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& type) {
    type.Field("points", &PolygonCollider2D::m_points);
}

REGISTER_TYPE(PolygonCollider2D, Collider2D);

}  // namespace Engine
