/*
 * Fades a group of particle renderers together by tweening the alpha of their materials, and hands
 * the combined tween to the caller.
 */
#include "painting/puzzles/exhibit/ExhibitParticleFade.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ExhibitParticleFade, Component);

void ExhibitParticleFade::Reflect(TypeBuilder<ExhibitParticleFade>& type) {
    type.Field("m_particleSysRenderers", &ExhibitParticleFade::m_particleSysRenderers);
}

Tween ExhibitParticleFade::TweenFade(float startAlpha, float endAlpha, float duration) {
    const Sequence fades = Sequence::Create();
    for (const Ref<ParticleRenderer>& renderer : m_particleSysRenderers) {
        Material& material = *renderer->OwnMaterial();
        Color color = material.GetColor("_Color");
        // The colour is read first so that its red, green and blue survive. The start alpha
        // applies during this call, not when the returned tween begins to play.
        color.a = startAlpha;
        material.SetColor("_Color", color);
        fades.Join(Tweens::Fade(material, endAlpha, duration));
    }
    return fades;
}

}  // namespace Marlo::Puzzles
