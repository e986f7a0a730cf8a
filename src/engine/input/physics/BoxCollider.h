#pragma once

#include "engine/input/physics/Collider.h"

namespace Engine {

/// A box around the collider's centre.
class BoxCollider : public Collider {
public:
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size) { m_size = size; }

    static void Reflect(TypeBuilder<BoxCollider>& type);

private:
    Volume WorldVolume() const override;

    Vec3 m_size{1};
};

}  // namespace Engine
