#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/canvas/Font.h"
#include "engine/canvas/text/FontFace.h"

namespace Engine {

class Texture2D;

/// One texture with the glyphs of a font that have been drawn. When it is full it starts afresh, larger.
class GlyphAtlas {
public:
    struct Entry {
        Rect area;  ///< In pixels from the pen; empty for a glyph without ink.
        Rect uv;
    };

    Entry Find(const FontGlyph& glyph, int pixelSize, int outlinePixels);
    /// A spot of full coverage, for underlines.
    Rect SolidUv();

    /// Entries belong to the texture that was current when they were found.
    const std::shared_ptr<Texture2D>& CurrentTexture();

private:
    void StartAfresh();
    Entry Add(const GlyphBitmap& bitmap);

    std::shared_ptr<Texture2D> m_texture;
    std::map<std::tuple<const FontFace*, unsigned, GlyphLook>, Entry> m_entries;
    Rect m_solidUv;
    IVec2 m_cursor{0};  ///< Glyphs stand side by side on shelves.
    int m_shelfHeight = 0;
};

}  // namespace Engine
