/*
 * Answers the queries on 2D colliders with a polygon. The concrete shape appends its corners,
 * LocalOutline adds the offset, and WorldOutline takes the result into the world. Bounds, point
 * tests and overlaps read the world outline, while raycasts and the centre work from the local
 * one. The polygon is rebuilt for each query, so changes to the transform or the offset need no
 * notice.
 */
#include "engine/input/physics/Collider2D.h"

#include "engine/input/physics/Bodies.h"
#include "engine/input/physics/CompoundCollider2D.h"
#include "engine/input/physics/ContactHandlers.h"
#include "engine/input/physics/ContactOperations.h"
#include "engine/input/physics/Outline.h"
#include "engine/scene/Transform.h"

namespace Engine {

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return IsActiveAndEnabled() && OutlineContains(WorldOutline(), worldPoint);
}

Rect Collider2D::WorldBounds() const { return OutlineBounds(WorldOutline()); }

SceneObject* Collider2D::BodyObject() const {
    const Body2D* body = GetComponentInParent<Body2D>();
    return body ? &body->Owner() : nullptr;
}

Vec3 Collider2D::WorldCenter() const {
    // This is the middle of the outline's box, not its centroid: corners (0, 0), (4, 0) and (0, 4)
    // give (2, 2) before the transform.
    return GetTransform().TransformPoint(Vec3(OutlineBounds(LocalOutline()).Center(), 0));
}

std::optional<float> Collider2D::Raycast(const Ray& ray) const {
    const Transform& transform = GetTransform();
    const Mat4& toWorld = transform.LocalToWorld();
    // The cross product of the transformed X and Y axes stands upright on the shape's plane even
    // under uneven scale. Its length does not matter, as it cancels out in the division below.
    const Vec3 normal = glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
    const float approach = glm::dot(normal, ray.direction);
    // Zero when the ray runs parallel to the plane, or when a scale of zero leaves no normal.
    // Returning here also keeps the division from a zero divisor.
    if (approach == 0) {
        return std::nullopt;
    }
    // For a plane at z = 5 and a ray from z = 0 along (0, 0, 1), this gives 5 at any scale other
    // than zero.
    const float distance = glm::dot(normal, transform.Position() - ray.origin) / approach;
    // A negative distance means that the plane lies behind the ray's origin. The point is taken
    // back into the object's space, where the shape is flat however the object is tilted.
    if (distance < 0 || !OutlineContains(LocalOutline(), transform.InverseTransformPoint(ray.At(distance)))) {
        return std::nullopt;
    }
    return distance;
}

bool Collider2D::Overlaps(const ColliderBase& other) const {
    const auto* flat = dynamic_cast<const Collider2D*>(&other);
    // Each collider fills its own buffer, so the two outlines can be held at once.
    return flat && OutlinesOverlap(WorldOutline(), flat->WorldOutline());
}

ColliderBase& Collider2D::Representative() {
    // The search is on the hit object, so parts on child objects find the compound beside their
    // body. While the compound is disabled, each part stands for itself.
    auto* compound = HitObject().GetComponent<CompoundCollider2D>();
    return compound && compound->IsActiveAndEnabled() ? *compound : *this;
}

void Collider2D::Notify(Component& listener, ColliderBase& other, ContactStage stage, bool isTrigger) const {
    using Handler = IContactHandler2D;
    constexpr ContactOperations<Handler, Collider2D> OPERATIONS{&Handler::OnTriggerEnter2D, &Handler::OnTriggerStay2D,
                                                                &Handler::OnTriggerExit2D, &Handler::OnCollisionEnter2D,
                                                                &Handler::OnCollisionExit2D};
    OPERATIONS.Call(listener, other, stage, isTrigger);
}

const std::vector<Vec2>& Collider2D::LocalOutline() const {
    // Clearing keeps the capacity, so later rebuilds seldom allocate.
    m_corners.clear();
    AppendOutline(m_corners);
    for (Vec2& corner : m_corners) {
        corner += m_offset;
    }
    return m_corners;
}

const std::vector<Vec2>& Collider2D::WorldOutline() const {
    // Fills m_corners, which the loop then converts in place; the world depth of each corner is
    // dropped.
    LocalOutline();
    for (Vec2& corner : m_corners) {
        corner = GetTransform().TransformPoint(Vec3(corner, 0));
    }
    return m_corners;
}

void Collider2D::Reflect(TypeBuilder<Collider2D>& type) { type.Field("offset", &Collider2D::m_offset); }

REGISTER_TYPE(Collider2D, ColliderBase);

}  // namespace Engine
