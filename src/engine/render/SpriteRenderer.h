#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite in its object's XY plane, with the pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    bool FlipX = false;
    bool FlipY = false;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// The upright box around the sprite's corners in the world's XY plane.
    Rect WorldBounds() const;

    void DrawWith(DrawContext& context, const Material& material) override;
    static void Reflect(TypeBuilder<SpriteRenderer>& type);

protected:
    void AddShownPictures(std::vector<const Texture*>& pictures) const override;

private:
    /// A flipped sprite has a negative width or height.
    Rect LocalRect() const;

    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
};

}  // namespace Engine
