/*
 * Describes the ball as a Volume of zero half size, so that only the radius gives it extent.
 */
#include "engine/input/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

namespace Engine {

Volume SphereCollider::WorldVolume() const {
    // Mirrored scales count by their size: (-3, 1, 2) turns a radius of 0.5 into 1.5.
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    return {WorldCenter(), NO_ROTATION, Vec3(0), m_radius * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) { type.Field("radius", &SphereCollider::m_radius); }

REGISTER_TYPE(SphereCollider, Collider);

}  // namespace Engine
