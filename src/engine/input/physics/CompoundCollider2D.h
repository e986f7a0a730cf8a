#pragma once

#include "engine/input/physics/Collider2D.h"

namespace Engine {

/// Beside a `Body2D`, makes that body's colliders overlap as one: others meet this collider in their place, with
/// one enter and one exit however many of them they touch. It has no shape of its own.
class CompoundCollider2D : public Collider2D {
public:
    bool OverlapPoint(Vec2 worldPoint) const override;

private:
    void AppendOutline(std::vector<Vec2>&) const override {}
};

}  // namespace Engine
