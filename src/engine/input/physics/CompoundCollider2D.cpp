/*
 * Answers point tests through the other colliders of its body, since its own outline is empty.
 */
#include "engine/input/physics/CompoundCollider2D.h"

namespace Engine {

bool CompoundCollider2D::OverlapPoint(Vec2 worldPoint) const {
    return IsActiveAndEnabled() &&
           std::ranges::any_of(GetComponentsInChildren<Collider2D>(), [&](const Collider2D* part) {
               // Leaving itself out prevents endless recursion. Comparing hit objects leaves out
               // colliders that belong to another body further down.
               return part != this && &part->HitObject() == &Owner() && part->OverlapPoint(worldPoint);
           });
}

REGISTER_TYPE(CompoundCollider2D, Collider2D);

}  // namespace Engine
