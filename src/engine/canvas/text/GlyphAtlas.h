#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/text/FontFace.h"

namespace Engine {

class Texture2D;

/// One texture with the glyphs of a font that have been drawn. When it is full it starts afresh, larger: with a page
/// twice as wide (up to the largest) and half as tall as it is wide, which grows as tall as it is wide once it fills,
/// keeping every glyph where it was. So each glyph lands, and is sampled, just where it would on a square page, while
/// the frame that needs a new page makes only half of one.
///
/// Once no text shows any of its glyphs, as when the puzzle with the only texts in a font has gone, it lets go of the
/// texture when unused assets are released. It keeps where each glyph was, and a glyph that is asked for again goes
/// back to the same place, so a text looks the same to the pixel whether or not its atlas was let go in between.
class GlyphAtlas : public Releasing {
public:
    struct Entry {
        Rect area;  ///< In pixels from the pen; empty for a glyph without ink.
        Rect uv;
    };

    Entry Find(const FontGlyph& glyph, int pixelSize, int outlinePixels);
    /// A spot of full coverage, for underlines.
    Rect SolidUv();

    /// Entries belong to the texture that was current when they were found. It is made, on the device too, when
    /// there is none.
    const std::shared_ptr<Texture2D>& CurrentTexture();
    /// Whether it holds a texture now, rather than making one when it is next asked for.
    bool HasTexture() const { return m_texture != nullptr; }

    void ReleaseUnused() override;

private:
    struct Place {
        Entry entry;
        IVec2 corner{0};      ///< Of the glyph's pixels in the texture.
        bool isDrawn = true;  ///< Into the texture that is current.
    };

    void StartAfresh();
    void Grow();
    Place Add(const GlyphBitmap& bitmap);
    void Draw(const GlyphBitmap& bitmap, IVec2 corner);

    std::shared_ptr<Texture2D> m_texture;
    IVec2 m_size{0};  ///< Of the texture, also while it is let go.
    std::map<std::tuple<const FontFace*, unsigned, GlyphLook>, Place> m_places;
    Place m_solid;
    IVec2 m_cursor{0};  ///< Glyphs stand side by side on shelves.
    int m_shelfHeight = 0;
};

}  // namespace Engine
