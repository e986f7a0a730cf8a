#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"

namespace Engine {

/// Draws the particles of the ParticleSystem on its object, as squares that face the camera.
class ParticleRenderer : public Renderer {
public:
    /// Without one, a particle shows the material's "_MainTex", or else a soft round dot.
    std::shared_ptr<Sprite> ParticleSprite;

    void DrawWith(DrawContext& context, const Material& material) override;
    static void Reflect(TypeBuilder<ParticleRenderer>& type);

private:
    const Texture* TextureFor(const Material& material) const;

    std::vector<Vertex> m_vertices;  ///< Kept between frames for its memory only.
};

}  // namespace Engine
