/*
 * Describes the box to the shared 3D collider code as a centre, a rotation and half extents.
 */
#include "engine/input/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

namespace Engine {

Volume BoxCollider::WorldVolume() const {
    const Transform& transform = GetTransform();
    // The absolute value keeps the extents positive under a mirroring scale: size 2 at scale -3
    // gives 3.
    return {WorldCenter(), transform.Rotation(), glm::abs(m_size * transform.WorldScale()) * 0.5f, 0};
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) { type.Field("size", &BoxCollider::m_size); }

REGISTER_TYPE(BoxCollider, Collider);

}  // namespace Engine
