/*
 * Answers for 3D colliders what contact handling asks: the body they belong to, their bounds,
 * their overlaps and which handler to call. The geometry comes from WorldVolume, which the
 * concrete shape supplies, and no result of it is cached here.
 */
#include "engine/input/physics/Collider.h"

#include "engine/input/physics/Bodies.h"
#include "engine/input/physics/ContactHandlers.h"
#include "engine/input/physics/ContactOperations.h"
#include "engine/scene/Transform.h"

namespace Engine {

SceneObject* Collider::BodyObject() const {
    const Body* body = GetComponentInParent<Body>();
    return body ? &body->Owner() : nullptr;
}

Vec3 Collider::WorldCenter() const { return GetTransform().TransformPoint(m_center); }

// The volume's reach to either side of its centre gives the box. Depth is left out, so the bounds
// of two colliders far apart in Z can still meet, and Overlaps has to decide.
Rect Collider::WorldBounds() const {
    const Volume volume = WorldVolume();
    const Vec2 extent(volume.ExtentAlong(RIGHT), volume.ExtentAlong(UP));
    return Rect::FromCorners(Vec2(volume.center) - extent, Vec2(volume.center) + extent);
}

bool Collider::Overlaps(const ColliderBase& other) const {
    // The cast gives null for a 2D collider, which settles the answer before any volume is built.
    const auto* solid = dynamic_cast<const Collider*>(&other);
    return solid && WorldVolume().Overlaps(solid->WorldVolume());
}

void Collider::Notify(Component& listener, ColliderBase& other, ContactStage stage, bool isTrigger) const {
    using Handler = IContactHandler;
    // The entries share one signature, so the compiler would not notice two of them swapped.
    // Collisions have no stay handler.
    constexpr ContactOperations<Handler, Collider> OPERATIONS{&Handler::OnTriggerEnter, &Handler::OnTriggerStay,
                                                              &Handler::OnTriggerExit, &Handler::OnCollisionEnter,
                                                              &Handler::OnCollisionExit};
    OPERATIONS.Call(listener, other, stage, isTrigger);
}

void Collider::Reflect(TypeBuilder<Collider>& type) { type.Field("center", &Collider::m_center); }

REGISTER_TYPE(Collider, ColliderBase);

}  // namespace Engine
