#include "engine/canvas/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/core/Background.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

constexpr int FIRST_SIZE = 1024;
constexpr int LARGEST_SIZE = 4096;
constexpr int MARGIN = 2;  // Transparent pixels around a glyph, of which the quad takes in one.
constexpr int SOLID_SIZE = 4;
/// Once the shelves reach this share of a page's height, a worker clears the pixels of the next one, which would
/// take the frame that fills the page a large part of itself.
constexpr int NEARLY_FULL_EIGHTHS = 7;

/// The size of the page after a full one of this size.
IVec2 NextSize(IVec2 size) {
    if (size.y < size.x) {
        return {size.x, size.x};
    }
    const int width = std::min(2 * size.x, LARGEST_SIZE);
    return {width, width / 2};
}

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

Picture GlyphAtlas::NextPixels() {
    if (m_nextPixels.valid()) {
        return m_nextPixels.get();  // All transparent, whenever the worker got to it.
    }
    const IVec2 size = m_texture ? NextSize({m_texture->Width(), m_texture->Height()}) : IVec2(FIRST_SIZE);
    return Picture(size.x, size.y);
}

void GlyphAtlas::StartAfresh() {
    Picture pixels = NextPixels();
    m_texture = std::make_shared<Texture2D>(std::move(pixels), PixelRect{});
    m_entries.clear();
    m_cursor = {0, 0};
    m_shelfHeight = 0;

    const GlyphBitmap solid{SOLID_SIZE, SOLID_SIZE, 0, 0, std::vector<std::uint8_t>(SOLID_SIZE * SOLID_SIZE, 255)};
    const Vec2 middle = Add(solid).uv.Center();
    m_solidUv = Rect::FromCorners(middle, middle);
}

void GlyphAtlas::Grow() {
    // The rows are as long as before, so the glyphs are the first pixels of the taller page, and only they go up.
    Picture pixels = NextPixels();
    const std::span<const Color32> glyphs = m_texture->GetPixels32();
    std::ranges::copy(glyphs, pixels.Pixels.begin());
    const PixelRect used = m_texture->Area();
    m_texture = std::make_shared<Texture2D>(std::move(pixels), used);

    // Halving is exact, so a glyph samples the same texels as on the shorter page.
    const float shrink = static_cast<float>(used.Height) / static_cast<float>(m_texture->Height());
    const auto lower = [shrink](Rect& uv) {
        uv.y *= shrink;
        uv.height *= shrink;
    };
    for (auto& [key, entry] : m_entries) {
        lower(entry.uv);
    }
    lower(m_solidUv);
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
        if (m_texture->Height() < m_texture->Width()) {
            Grow();
        } else {
            StartAfresh();
        }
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
    if (!m_nextPixels.valid() && 8 * (m_cursor.y + m_shelfHeight) > NEARLY_FULL_EIGHTHS * m_texture->Height()) {
        m_nextPixels = Background::Run(
            [size = NextSize({m_texture->Width(), m_texture->Height()})] { return Picture(size.x, size.y); });
    }

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 fromPen(bitmap.left, bitmap.bottom);
    return {
        Rect::FromCorners(fromPen - 1.0f, fromPen + size + 1.0f),
        Rect::FromCorners((Vec2(corner) - 1.0f) / m_texture->Size(), (Vec2(corner) + size + 1.0f) / m_texture->Size())};
}

}  // namespace Engine
