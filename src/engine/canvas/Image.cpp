/*
 * Turns a sprite, or a plain colour, into quads for the canvas. BuildQuads either cuts the picture
 * into nine slices or draws one quad, over the whole rectangle or over the part that keeps the
 * sprite's proportions. The sprite's pixels per unit decide both its native size and how thick its
 * borders appear.
 */
#include "engine/canvas/Image.h"

#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// A sprite with 200 pixels to a unit gives 0.5, so it appears half as large as one at the default
// of 100.
float UnitsPerPixel(const Sprite& sprite) { return Sprite::DEFAULT_PIXELS_PER_UNIT / sprite.PixelsPerUnit(); }

/// The corners of the nine slices along the diagonal, given the border at the low and the high side.
std::array<Vec2, 4> SliceCorners(const Rect& rect, Vec2 low, Vec2 high) {
    return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

}  // namespace

REGISTER_TYPE(Image, Graphic);

void Image::AddShownPictures(std::vector<const Texture*>& pictures) const {
    if (m_sprite) {
        pictures.push_back(m_sprite->GetTexture().get());
    }
}

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::m_sprite)
        .Field("sliced", &Image::Sliced)
        .Field("preserveAspect", &Image::PreserveAspect)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetNativeSize", &Image::SetNativeSize);
}

Vec2 Image::NativeSize() const { return m_sprite ? m_sprite->Size() * UnitsPerPixel(*m_sprite) : Vec2(0); }

void Image::SetNativeSize() {
    if (m_sprite) {
        SetFixedSize(NativeSize());
    }
}

void Image::OnCreate() {
    const Transform& transform = GetTransform();
    // A stretched image may well have a zero size delta, as its size comes from its parent. Only
    // with joined anchors does zero mean that no size was given.
    if (transform.SizeDelta() == Vec2(0) && transform.AnchorMin() == transform.AnchorMax()) {
        SetNativeSize();
    }
}

Rect Image::DrawnArea() const {
    const Rect rect = GetTransform().LocalRect();
    if (!PreserveAspect || !m_sprite) {
        return rect;
    }
    // The smaller ratio wins, so that both sides fit: a 50 by 50 sprite in a 200 by 100 rectangle
    // has ratios 4 and 2 and is drawn 100 by 100. The pivot is the origin of local space, so the
    // corner lies the pivot's share of the size before it.
    const Vec2 ratio = rect.Size() / m_sprite->Size();
    const Vec2 size = m_sprite->Size() * std::min(ratio.x, ratio.y);
    const Vec2 corner = -size * GetTransform().Pivot();
    return Rect::FromCorners(corner, corner + size);
}

const Texture* Image::BuildQuads(std::vector<Vertex>& quads, const Request& request) const {
    const Color color = GetColor() * request.Tint;
    // Slicing takes precedence: PreserveAspect has no effect on a sliced sprite.
    if (m_sprite && Sliced) {
        AddSlices(quads, color);
    } else {
        AddQuad(quads, DrawnArea(), m_sprite ? m_sprite->UvRect() : Rect{0, 0, 1, 1}, color);
    }
    return m_sprite ? m_sprite->GetTexture().get() : nullptr;
}

void Image::AddSlices(std::vector<Vertex>& quads, Color color) const {
    const Rect rect = GetTransform().LocalRect();
    const Vec4 border = m_sprite->Border();
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // In a rectangle too small for both borders, they shrink until they meet.
    const Vec2 scale = glm::min(Vec2(UnitsPerPixel(*m_sprite)), rect.Size() / glm::max(low + high, Vec2(1)));
    // Texture coordinates use the full border even where the drawn one has shrunk, so a squeezed
    // corner still shows its whole picture. For example, borders of 30 and 30 in a width of 30 are
    // scaled by 0.5 and drawn 15 wide each.
    const Vec2 textureSize = m_sprite->GetTexture()->Size();
    const auto points = SliceCorners(rect, low * scale, high * scale);
    const auto uvs = SliceCorners(m_sprite->UvRect(), low / textureSize, high / textureSize);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& corners) {
                return Rect::FromCorners({corners[column].x, corners[row].y},
                                         {corners[column + 1].x, corners[row + 1].y});
            };
            // Drops slices without area, such as the outer ones of a sprite without a border, or
            // the middle where the borders meet.
            if (const Rect area = slice(points); area.width > 0 && area.height > 0) {
                AddQuad(quads, area, slice(uvs), color);
            }
        }
    }
}

}  // namespace Engine
