/*
 * Draws a sprite as one quad, tinted by the colour and placed by the object's transform. Drawing
 * and world bounds both start from `LocalRect()`, so a flip affects them alike.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/scene/Transform.h"

namespace Engine {

REGISTER_TYPE(SpriteRenderer, Renderer);

void SpriteRenderer::AddShownPictures(std::vector<const Texture*>& pictures) const {
    Renderer::AddShownPictures(pictures);
    if (m_sprite) {
        // A bare pointer: the sprite goes on owning the texture.
        pictures.push_back(m_sprite->GetTexture().get());
    }
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::m_sprite)
        .Field("color", &SpriteRenderer::m_color)
        .Field("flipX", &SpriteRenderer::FlipX)
        .Field("flipY", &SpriteRenderer::FlipY)
        .Operation("SetSprite", &SpriteRenderer::SetSprite)
        .Operation("SetAlpha", &SpriteRenderer::SetAlpha);
}

Rect SpriteRenderer::WorldBounds() const {
    const Quad corners = MakeQuad(LocalRect());
    // Starts from a real corner, since starting from zero would stretch the box to the world's
    // origin.
    Vec2 low = GetTransform().TransformPoint(corners[0].Position);
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        const Vec2 point = GetTransform().TransformPoint(corner.Position);
        // Rotation or a flip can make any corner the lowest, so all are compared: a 2 by 2 square
        // turned by 45 degrees needs a box about 2.83 wide.
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

void SpriteRenderer::DrawWith(DrawContext& context, const Material& material) {
    if (m_sprite && m_color.a > 0) {
        // The texture coordinates stay unflipped; the mirrored corners alone turn the picture
        // round.
        context.DrawQuads(MakeQuad(LocalRect(), m_sprite->UvRect(), Color32::From(m_color)),
                          StateFor(m_sprite->GetTexture().get(), material), GetTransform().LocalToWorld());
    }
}

Rect SpriteRenderer::LocalRect() const {
    const Rect bounds = m_sprite ? m_sprite->Bounds() : Rect();
    const Vec2 mirror(FlipX ? -1 : 1, FlipY ? -1 : 1);
    // Mirrors about the pivot, which stays in place: x from -0.5 to 1.5 becomes 0.5 to -1.5 under
    // `FlipX`.
    return Rect::FromCorners(bounds.Min() * mirror, bounds.Max() * mirror);
}

}  // namespace Engine
