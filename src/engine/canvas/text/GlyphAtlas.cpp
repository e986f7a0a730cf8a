#include "engine/canvas/text/GlyphAtlas.h"

#include <utility>

#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

constexpr int FIRST_SIZE = 1024;
constexpr int LARGEST_SIZE = 4096;
constexpr int MARGIN = 2;  // Transparent pixels around a glyph, of which the quad takes in one.
constexpr int SOLID_SIZE = 4;

}  // namespace

const std::shared_ptr<Texture2D>& GlyphAtlas::CurrentTexture() {
    if (!m_texture) {
        StartAfresh();
    }
    return m_texture;
}

Rect GlyphAtlas::SolidUv() {
    CurrentTexture();
    return m_solidUv;
}

GlyphAtlas::Entry GlyphAtlas::Find(const FontGlyph& glyph, int pixelSize, int outlinePixels) {
    if (!glyph.Face) {
        return {};
    }
    const GlyphLook look{pixelSize, outlinePixels, glyph.Embolden, glyph.Slant};
    const std::tuple key(glyph.Face, glyph.Index, look);
    if (const auto known = m_entries.find(key); known != m_entries.end()) {
        return known->second;
    }
    const Entry entry = Add(glyph.Face->Rasterise(glyph.Index, look));
    m_entries.emplace(key, entry);
    return entry;
}

void GlyphAtlas::StartAfresh() {
    const int size = m_texture ? std::min(2 * m_texture->Width(), LARGEST_SIZE) : FIRST_SIZE;
    m_texture = std::make_shared<Texture2D>(size, size);
    m_entries.clear();
    m_cursor = {0, 0};
    m_shelfHeight = 0;

    const GlyphBitmap solid{SOLID_SIZE, SOLID_SIZE, 0, 0, std::vector<std::uint8_t>(SOLID_SIZE * SOLID_SIZE, 255)};
    const Vec2 middle = Add(solid).uv.Center();
    m_solidUv = Rect::FromCorners(middle, middle);
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const IVec2 cell = IVec2(bitmap.width, bitmap.height) + 2 * MARGIN;
    if (bitmap.coverage.empty() || std::max(cell.x, cell.y) > FIRST_SIZE) {
        return {};
    }
    if (m_cursor.x + cell.x > CurrentTexture()->Width()) {
        m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    }
    if (m_cursor.y + cell.y > m_texture->Height()) {
        StartAfresh();
    }

    std::vector<Color32> pixels;
    pixels.reserve(bitmap.coverage.size());
    for (const std::uint8_t coverage : bitmap.coverage) {
        pixels.push_back({255, 255, 255, coverage});
    }
    const IVec2 corner = m_cursor + MARGIN;
    m_texture->SetPixels32({corner.x, corner.y, bitmap.width, bitmap.height}, pixels);
    m_cursor.x += cell.x;
    m_shelfHeight = std::max(m_shelfHeight, cell.y);

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 fromPen(bitmap.left, bitmap.bottom);
    return {
        Rect::FromCorners(fromPen - 1.0f, fromPen + size + 1.0f),
        Rect::FromCorners((Vec2(corner) - 1.0f) / m_texture->Size(), (Vec2(corner) + size + 1.0f) / m_texture->Size())};
}

}  // namespace Engine
