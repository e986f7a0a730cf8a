#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "services/Marlo.h"

namespace Engine {
class ParticleRenderer;
}  // namespace Engine

namespace Marlo::Common {

/// Fades particles through the "_Color" of their renderers' materials.
class ParticleFadeBase : public Component {
public:
    /// Gives each renderer a fresh copy of its material, so call it sparingly.
    Tween TweenFade(float startAlpha, float endAlpha, float duration);
    void SetAlpha(float alpha);

    static void Reflect(TypeBuilder<ParticleFadeBase>& type);

protected:
    std::vector<Ref<ParticleRenderer>> m_renderers;
};

/// Replaces one group of particles by another.
class ParticleCrossFade : public Component {
public:
    Ref<ParticleFadeBase> FadeOut;
    Ref<ParticleFadeBase> FadeIn;
    float Time = 1;
    float MaxAlpha = 1;

    void CrossFade();
    /// Shows the cross-fade at that share of its way.
    void SetAlpha(float alpha);

    static void Reflect(TypeBuilder<ParticleCrossFade>& type);
};

}  // namespace Marlo::Common
