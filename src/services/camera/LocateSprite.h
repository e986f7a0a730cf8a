#pragma once

#include "services/Marlo.h"

namespace Marlo {

/// Keeps its object at one distance from the world's origin, in the direction that it faces.
class LocateSprite : public Component {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    static void Reflect(TypeBuilder<LocateSprite>& type);

protected:
    void OnCreate() override;

private:
    void Tick() { GetTransform().SetPosition(GetTransform().Forward() * m_radius); }

    float m_radius = 5;
};

}  // namespace Marlo
