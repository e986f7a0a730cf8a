#pragma once

#include "engine/input/physics/Collider2D.h"

namespace Engine {

/// A rectangle around the object's origin. With no size of its own it is the transform's rectangle.
class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { m_size = size; }

    static void Reflect(TypeBuilder<BoxCollider2D>& type);

private:
    void AppendOutline(std::vector<Vec2>& corners) const override;

    Vec2 m_size{0};
};

}  // namespace Engine
