/*
 * Turns each living particle of the system on the same object into a quad in world space and draws
 * them all in one call. Age drives both size and opacity, and the texture comes from the sprite,
 * the material or a generated dot, in that order.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct SoftDot {
    static constexpr int SIZE = 32;

    SoftDot() {
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                // Measures from the pixel's centre in units of the dot's radius. The dot is solid
                // up to 0.4 and clear from 1 on, so the corner pixel, at about 1.37, is invisible.
                const float distance = glm::length((Vec2(x, y) + 0.5f) / (SIZE / 2.0f) - 1.0f);
                Dot.SetPixel(x, y, Color::White().WithAlpha(1 - glm::smoothstep(0.4f, 1.0f, distance)));
            }
        }
    }

    Texture2D Dot{SIZE, SIZE};
};

/// Rises from 0 to 1 over the first `ramp` of a share.
float Fade(float share, float ramp) { return ramp > 0 ? Clamp01(share / ramp) : 1; }

}  // namespace

REGISTER_TYPE(ParticleRenderer, Renderer);

void ParticleRenderer::Reflect(TypeBuilder<ParticleRenderer>& type) {
    type.Field("sprite", &ParticleRenderer::ParticleSprite);
}

void ParticleRenderer::DrawWith(DrawContext& context, const Material& material) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr || system->Particles().empty()) {
        return;
    }
    const Mat4 toWorld = system->ParticlesToWorld();
    // Taken from the x axis alone, so size follows that axis if the scale is uneven. For
    // world-space particles the matrix is the identity and this is 1, as Emit has already scaled
    // their size.
    const float scale = glm::length(Vec3(toWorld[0]));
    const Quat facing = context.GetCamera() ? context.GetCamera()->GetTransform().Rotation() : NO_ROTATION;
    const Rect uv = ParticleSprite ? ParticleSprite->UvRect() : Rect{0, 0, 1, 1};

    m_vertices.clear();
    for (const Particle& particle : system->Particles()) {
        const float life = InverseLerp(0, particle.Lifetime, particle.Age);
        // With a FadeOut of 0.25, a particle at 0.9 of its life has 0.1 left and shows at 0.4 of
        // its opacity.
        const float alpha = particle.Tint.a * Fade(life, system->FadeIn) * Fade(1 - life, system->FadeOut);
        const float size = particle.Size * scale * Lerp(1.0f, system->EndScale, life);
        const Vec3 centre = toWorld * Vec4(particle.Position, 1);
        const Quat rotation = facing * AngleAxis(particle.Rotation, FORWARD);
        for (Vertex corner : MakeQuad({-0.5f, -0.5f, 1, 1}, uv, Color32::From(particle.Tint.WithAlpha(alpha)))) {
            corner.Position = centre + rotation * corner.Position * size;
            m_vertices.push_back(corner);
        }
    }
    context.DrawQuads(m_vertices, StateFor(TextureFor(material), material));
}

const Texture* ParticleRenderer::TextureFor(const Material& material) const {
    if (ParticleSprite) {
        return ParticleSprite->GetTexture().get();
    }
    // Null lets the material's own texture show.
    return material.GetTexture() ? nullptr : &Runtime::Service<SoftDot>().Dot;
}

}  // namespace Engine
