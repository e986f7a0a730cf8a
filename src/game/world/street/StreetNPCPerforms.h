#pragma once

#include <string>
#include <vector>

#include "game/SpriteFades.h"

namespace Engine {
class ParticleSystem;
}

namespace Marlo::Panoramics {

/// A presentation that a passer-by's graph plays and waits for.
class StreetNPCPerformBase : public Component {
public:
    virtual Tween Play() = 0;
};

class StreetNPCCameraFocus : public StreetNPCPerformBase {
public:
    Ref<Transform> Target;
    float Speed = 25;  ///< Degrees a second.

    Tween Play() override;

    static void Reflect(TypeBuilder<StreetNPCCameraFocus>& type);
};

class StreetNPCHide : public StreetNPCPerformBase {
public:
    SpriteFades::Sprites ToHideSprites;
    float SpriteHideTime = 1;

    Tween Play() override;

    static void Reflect(TypeBuilder<StreetNPCHide>& type);
};

/// Starts the particles on and below its object, without waiting for them.
class StreetNPCParticlePlayer : public StreetNPCPerformBase {
public:
    Tween Play() override;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<ParticleSystem>> m_particles;
};

class StreetNPCPlayAnimator : public StreetNPCPerformBase {
public:
    Ref<Engine::Animator> Animator;
    std::string AnimationState;
    float AnimationTime = 0;

    Tween Play() override;

    static void Reflect(TypeBuilder<StreetNPCPlayAnimator>& type);
};

}  // namespace Marlo::Panoramics
