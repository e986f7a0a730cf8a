/*
 * Fades groups of particles by rewriting the alpha in their materials' colour. TweenFade joins one
 * tween per suitable renderer into a sequence and returns it, so that the caller can hook on to
 * its end; SetAlpha writes a value at once. ParticleCrossFade drives two such groups in opposite
 * directions, either over Time or at a given share, with MaxAlpha as the full strength of both.
 */
#include "services/tween/ParticleFade.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"

namespace Marlo::Common {

namespace {

// Both fading methods ask this first and pass over a renderer that fails, so one unsuitable
// material costs a warning but doesn't stop the rest.
bool HasColor(const ParticleRenderer& renderer) {
    const bool hasColor = renderer.GetMaterial()->HasProperty(Material::MAIN_COLOR);
    if (!hasColor) {
        Log::Warning("Particle Renderer : {} didn't has color prop", renderer.Describe());
    }
    return hasColor;
}

void SetAlphaOf(Material& material, float alpha) { material.SetColor(material.GetColor().WithAlpha(alpha)); }

}  // namespace

REGISTER_TYPE(ParticleFadeBase, Component);

void ParticleFadeBase::Reflect(TypeBuilder<ParticleFadeBase>& type) {
    type.Field("m_renderers", &ParticleFadeBase::m_renderers).Operation("SetAlpha", &ParticleFadeBase::SetAlpha);
}

Tween ParticleFadeBase::TweenFade(float startAlpha, float endAlpha, float duration) {
    const Sequence sequence = Sequence::Create();
    for (ParticleRenderer* renderer : m_renderers) {
        if (HasColor(*renderer)) {
            // The tween works on this very copy, so the renderer must be given it too, or the fade
            // wouldn't show.
            const auto material = renderer->GetMaterial()->Clone();
            renderer->SetMaterial(material);
            // The tween is told only its end value, so the start has to be in the material
            // beforehand.
            SetAlphaOf(*material, startAlpha);
            sequence.Join(Tweens::Fade(*material, endAlpha, duration));
        }
    }
    return sequence;
}

void ParticleFadeBase::SetAlpha(float alpha) {
    for (ParticleRenderer* renderer : m_renderers) {
        if (HasColor(*renderer)) {
            SetAlphaOf(*renderer->OwnMaterial(), alpha);
        }
    }
}

REGISTER_TYPE(ParticleCrossFade, Component);

void ParticleCrossFade::Reflect(TypeBuilder<ParticleCrossFade>& type) {
    type.Field("FadeOut", &ParticleCrossFade::FadeOut)
        .Field("FadeIn", &ParticleCrossFade::FadeIn)
        .Field("Time", &ParticleCrossFade::Time)
        .Field("MaxAlpha", &ParticleCrossFade::MaxAlpha)
        .Operation("CrossFade", &ParticleCrossFade::CrossFade)
        .Operation("SetAlpha", &ParticleCrossFade::SetAlpha);
}

void ParticleCrossFade::CrossFade() {
    FadeIn->Owner().SetActive(true);
    FadeIn->TweenFade(0, MaxAlpha, Time);
    // Only the incoming group is activated above. The outgoing one is left as it is until its fade
    // ends, and is then switched off.
    FadeOut->TweenFade(MaxAlpha, 0, Time).OnComplete({this, [this] { FadeOut->Owner().SetActive(false); }});
}

void ParticleCrossFade::SetAlpha(float alpha) {
    FadeIn->Owner().SetActive(true);
    FadeIn->SetAlpha(MaxAlpha * alpha);
    // The two alphas add up to MaxAlpha: with 0.8 and a share of 0.25, FadeIn gets 0.2 and FadeOut
    // 0.6. Neither object is switched off here, even at 0 or 1.
    FadeOut->SetAlpha(MaxAlpha * (1 - alpha));
}

}  // namespace Marlo::Common
