#pragma once

#include "engine/input/physics/Collider.h"

namespace Engine {

/// A ball around the collider's centre. It grows with the largest of the object's scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    static void Reflect(TypeBuilder<SphereCollider>& type);

private:
    Volume WorldVolume() const override;

    float m_radius = 0.5f;
};

}  // namespace Engine
