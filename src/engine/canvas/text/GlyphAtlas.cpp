#include "engine/canvas/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

constexpr int FIRST_SIZE = 1024;
constexpr int LARGEST_SIZE = 4096;
constexpr int MARGIN = 2;  // Transparent pixels around a glyph, of which the quad takes in one.
constexpr int SOLID_SIZE = 4;

GlyphBitmap SolidBitmap() {
    return {SOLID_SIZE, SOLID_SIZE, 0, 0, std::vector<std::uint8_t>(SOLID_SIZE * SOLID_SIZE, 255)};
}

/// The page after a full square one of this size, or the first: a page twice as wide but no taller, which grows into
/// a square of its own width once its shelves reach the top.
IVec2 NextSize(IVec2 size) {
    if (size.x == 0) {
        return IVec2(FIRST_SIZE);
    }
    const int width = std::min(2 * size.x, LARGEST_SIZE);
    return {width, width / 2};
}

std::shared_ptr<Texture2D> MakePage(IVec2 size) {
    auto page = std::make_shared<Texture2D>(size.x, size.y);
    page->SetReadOnlyWhereWritten();  // Each glyph goes up with the margin that drawing it reads.
    return page;
}

}  // namespace

const std::shared_ptr<Texture2D>& GlyphAtlas::CurrentTexture() {
    if (!m_texture && m_size.x > 0) {
        // Back from being let go, at its size, with the glyphs drawn again where they were as they are asked for.
        m_texture = MakePage(m_size);
        Draw(SolidBitmap(), m_solid.corner);
    } else if (!m_texture) {
        StartAfresh();
    }
    return m_texture;
}

void GlyphAtlas::ReleaseUnused() {
    // Every text keeps the texture that its glyphs are in, so one held here alone shows nothing.
    if (m_texture && m_texture.use_count() == 1) {
        m_texture.reset();
        for (auto& [key, place] : m_places) {
            place.isDrawn = false;
        }
    }
}

Rect GlyphAtlas::SolidUv() {
    CurrentTexture();
    return m_solid.entry.uv;
}

GlyphAtlas::Entry GlyphAtlas::Find(const FontGlyph& glyph, int pixelSize, int outlinePixels) {
    if (!glyph.Face) {
        return {};
    }
    const GlyphLook look{pixelSize, outlinePixels, glyph.Embolden, glyph.Slant};
    const std::tuple key(glyph.Face, glyph.Index, look);
    if (const auto known = m_places.find(key); known != m_places.end()) {
        Place& place = known->second;
        if (!place.isDrawn && place.entry.area.width > 0) {
            CurrentTexture();
            Draw(glyph.Face->Rasterise(glyph.Index, look), place.corner);
            place.isDrawn = true;
        }
        return place.entry;
    }
    const Place place = Add(glyph.Face->Rasterise(glyph.Index, look));
    m_places.emplace(key, place);
    return place.entry;
}

void GlyphAtlas::StartAfresh() {
    m_size = NextSize(m_size);
    m_texture = MakePage(m_size);
    m_places.clear();
    m_cursor = {0, 0};
    m_shelfHeight = 0;

    m_solid = Add(SolidBitmap());
    const Vec2 middle = m_solid.entry.uv.Center();
    m_solid.entry.uv = Rect::FromCorners(middle, middle);
}

GlyphAtlas::Place GlyphAtlas::Add(const GlyphBitmap& bitmap) {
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

    const IVec2 corner = m_cursor + MARGIN;
    Draw(bitmap, corner);
    m_cursor.x += cell.x;
    m_shelfHeight = std::max(m_shelfHeight, cell.y);

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 fromPen(bitmap.left, bitmap.bottom);
    return {{Rect::FromCorners(fromPen - 1.0f, fromPen + size + 1.0f),
             Rect::FromCorners((Vec2(corner) - 1.0f) / m_texture->Size(),
                               (Vec2(corner) + size + 1.0f) / m_texture->Size())},
            corner};
}

void GlyphAtlas::Grow() {
    // The rows are as long as before, so every glyph keeps its pixels, and its texels on the page: only the share of
    // the page's height that it spans halves, which is exact.
    const std::shared_ptr<Texture2D> shorter = CurrentTexture();
    m_size = IVec2(m_size.x);
    m_texture = MakePage(m_size);
    const PixelRect used{0, 0, m_size.x, m_cursor.y + m_shelfHeight};
    m_texture->Gpu().Copy(shorter->Gpu(), used, IVec2(0));
    const float shrink = static_cast<float>(shorter->Height()) / static_cast<float>(m_size.y);
    const auto lower = [shrink](Rect& uv) {
        uv.y *= shrink;
        uv.height *= shrink;
    };
    for (auto& [key, place] : m_places) {
        lower(place.entry.uv);
    }
    lower(m_solid.entry.uv);
}

void GlyphAtlas::Draw(const GlyphBitmap& bitmap, IVec2 corner) {
    // The blank margin goes up too, since the page is not cleared and drawing the glyph reads into it.
    const IVec2 cell = IVec2(bitmap.width, bitmap.height) + 2 * MARGIN;
    std::vector<Color32> pixels(static_cast<std::size_t>(cell.x) * cell.y, Color32(255, 255, 255, 0));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            pixels[static_cast<std::size_t>(y + MARGIN) * cell.x + x + MARGIN].a =
                bitmap.coverage[y * bitmap.width + x];
        }
    }
    // A glyph's place is written once a page, before any text can read it, so drawing that holds back goes on.
    constexpr bool IS_UNREAD = true;
    m_texture->WriteToDevice({corner.x - MARGIN, corner.y - MARGIN, cell.x, cell.y}, pixels, IS_UNREAD);
}

}  // namespace Engine
