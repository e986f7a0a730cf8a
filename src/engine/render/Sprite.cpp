/*
 * Makes sprites from picture resources and converts their pixel rectangle into texture coordinates
 * and local units. The three loaders share one function, which finds the picture by its resource
 * path and not by the file it is handed.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/render/PictureSettings.h"

namespace Engine {
namespace {

Rect WholeOf(const Texture& texture) { return Rect::FromCorners(Vec2(0), texture.Size()); }

std::shared_ptr<Asset> LoadSprite(const Path&, const std::string& resourcePath) {
    const auto texture = Resources::Load<Texture2D>(resourcePath);
    if (!texture) {
        throw std::runtime_error("there is no picture of that name");
    }
    const PictureSettings settings = PictureSettings::Of(resourcePath);
    return std::make_shared<Sprite>(texture, WholeOf(*texture), settings.Pivot, settings.PixelsPerUnit,
                                    settings.Border);
}

}  // namespace

REGISTER_TYPE(Sprite, Asset);
REGISTER_LOADER(Sprite, ".png", LoadSprite);
REGISTER_LOADER(Sprite, ".jpg", LoadSprite);
REGISTER_LOADER(Sprite, PictureSettings::FILE_ENDING, LoadSprite);

// The arguments are evaluated before the other constructor can reject a null texture, so null is
// tested here too. `texture` is copied, not moved, because the same list still reads it.
Sprite::Sprite(std::shared_ptr<Texture2D> texture)
    : Sprite(texture, texture ? WholeOf(*texture) : Rect(), Vec2(0.5f)) {}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vec2 pivot, float pixelsPerUnit, Vec4 border)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit), m_border(border) {
    // Tests the member, since the parameter has been moved from by now.
    if (!m_texture) {
        throw std::invalid_argument("A sprite needs a texture");
    }
}

Rect Sprite::UvRect() const {
    return Rect::FromCorners(m_rect.Min() / m_texture->Size(), m_rect.Max() / m_texture->Size());
}

Vec2 Sprite::Size() const { return m_rect.Size(); }

Rect Sprite::Bounds() const {
    // 200 by 100 pixels at 100 per unit are 2 by 1 units; a pivot of (0.5, 0) then gives corners
    // (-1, 0) and (1, 1).
    const Vec2 size = Size() / m_pixelsPerUnit;
    return Rect::FromCorners(-m_pivot * size, (1.0f - m_pivot) * size);
}

}  // namespace Engine
