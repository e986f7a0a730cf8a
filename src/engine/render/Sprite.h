#pragma once

#include "engine/render/Texture2D.h"

namespace Engine {

/// A rectangle of a texture with a pivot, a scale and a border for slicing.
///
/// A PNG resource loads as a sprite of the whole picture. `X.sprite.json` beside it may give
/// "pivot", "border" and "pixelsPerUnit".
class Sprite : public Asset {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    /// The whole texture, pivoted at its centre.
    explicit Sprite(std::shared_ptr<Texture2D> texture);
    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vec2 pivot,
           float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, Vec4 border = Vec4(0));

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    /// The sprite's place in its texture, in pixels.
    const Rect& TextureRect() const { return m_rect; }
    /// The same in texture coordinates.
    Rect UvRect() const;
    /// In pixels.
    Vec2 Size() const;
    /// As a fraction of the size, from the bottom left.
    Vec2 Pivot() const { return m_pivot; }
    /// The edges that slicing does not stretch, in pixels: left, bottom, right, top.
    Vec4 Border() const { return m_border; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// What the sprite covers in a renderer's local space, with the pivot at the origin.
    Rect Bounds() const;

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vec2 m_pivot;
    float m_pixelsPerUnit;
    Vec4 m_border;
};

}  // namespace Engine
