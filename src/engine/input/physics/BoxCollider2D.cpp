/*
 * Supplies the rectangle's four corners to the shared 2D collider code.
 */
#include "engine/input/physics/BoxCollider2D.h"

#include "engine/scene/Transform.h"

namespace Engine {

void BoxCollider2D::AppendOutline(std::vector<Vec2>& corners) const {
    // Only a size of zero on both axes selects the transform's rectangle; (0, 2) gives a box
    // without width.
    const Rect box = m_size == Vec2(0) ? GetTransform().LocalRect() : Rect::FromCorners(m_size * -0.5f, m_size * 0.5f);
    // The corners go around the box, so that neighbours in the list share an edge.
    corners.insert(corners.end(), {box.Min(), Vec2(box.Max().x, box.y), box.Max(), Vec2(box.x, box.Max().y)});
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& type) { type.Field("size", &BoxCollider2D::m_size); }

REGISTER_TYPE(BoxCollider2D, Collider2D);

}  // namespace Engine
