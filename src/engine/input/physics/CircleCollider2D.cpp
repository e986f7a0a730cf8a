#include "engine/input/physics/CircleCollider2D.h"

namespace Engine {

void CircleCollider2D::AppendOutline(std::vector<Vec2>& corners) const {
    constexpr int CORNER_COUNT = 48;  // Within a quarter of a per cent of the true circle.
    for (int index = 0; index < CORNER_COUNT; ++index) {
        const float angle = glm::two_pi<float>() * static_cast<float>(index) / CORNER_COUNT;
        corners.push_back(m_radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& type) {
    type.Field("radius", &CircleCollider2D::m_radius);
}

REGISTER_TYPE(CircleCollider2D, Collider2D);

}  // namespace Engine
