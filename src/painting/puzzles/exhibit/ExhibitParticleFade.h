#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "services/Marlo.h"

namespace Engine {
class ParticleRenderer;
}  // namespace Engine

namespace Marlo::Puzzles {

/// Fades particle effects through their materials, so that particles already in the air fade too.
class ExhibitParticleFade : public Component {
public:
    Tween TweenFade(float startAlpha, float endAlpha, float duration);

    static void Reflect(TypeBuilder<ExhibitParticleFade>& type);

private:
    std::vector<Ref<ParticleRenderer>> m_particleSysRenderers;
};

}  // namespace Marlo::Puzzles
