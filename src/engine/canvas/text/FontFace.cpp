/*
 * Opens one scalable font with FreeType and tells which glyph stands for a character, how far it
 * moves the pen and what its pixels are. Callers take an index from GlyphOf and pass it to Advance
 * and Rasterise. The digits and the advances are cached inside const methods, and Rasterise
 * changes the size and the glyph slot of the one face, so calls on the same object must not
 * overlap.
 */
#include "engine/canvas/text/FontFace.h"

#include <fmt/format.h>
#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Engine {
namespace {

constexpr int SUBPIXELS = 64;        // FreeType's 26.6 fixed point.
constexpr FT_Fixed ONE = 0x10000;    // FreeType's 16.16 fixed point.
constexpr FT_Fixed SLANT = ONE / 5;  // About 11 degrees.
constexpr int EMBOLDEN_DIVISOR = 28;

// The place of a name in this list is its digit, so the order matters.
constexpr std::array<std::string_view, 10> LINING_NAMES{"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                                        "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};
constexpr std::size_t MAX_NAME = 64;  // Longer names are cut, and no lining figure's name is one.

std::int64_t s_namesRead = 0;

void Grow(FT_Library library, FT_Glyph& glyph, int pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) {
        return;
    }
    FT_Stroker_Set(stroker, pixels * SUBPIXELS, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The stroker swaps the glyph for its outer border and frees the old one; if that fails, the
    // shape stays as it was.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBottomUp(const FT_BitmapGlyphRec& source) {
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(source.bitmap.width);
    bitmap.height = static_cast<int>(source.bitmap.rows);
    bitmap.left = source.left;
    // The top counts up from the baseline: a top of 10 and a height of 12 give a bottom of -2, two
    // pixels below it.
    bitmap.bottom = source.top - bitmap.height;
    for (int row = bitmap.height - 1; row >= 0; --row) {
        const unsigned char* first = source.bitmap.buffer + row * source.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

}  // namespace

FontFace::FontFace(const std::filesystem::path& file) : m_library(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType failed to start");
    }
    m_library.reset(library);
    // m_library already holds the library here, so a throw frees it along with a face that was
    // opened.
    if (FT_New_Face(library, file.c_str(), 0, &m_face) != 0 || !FT_IS_SCALABLE(m_face)) {
        throw std::runtime_error(fmt::format("{}: not a scalable font", file.string()));
    }
}

std::int64_t FontFace::NamesRead() { return s_namesRead; }

// A book face's own zero looks like an "o", which is unfair in the code of a lock. Its lining figures do not.
const std::array<unsigned, 10>& FontFace::Digits() const {
    if (m_digits) {
        return *m_digits;
    }
    std::array<unsigned, 10> lining{};
    // Looking each name up would read every name of the face once for each digit, so they are read once for all.
    const auto glyphCount = FT_HAS_GLYPH_NAMES(m_face) ? static_cast<unsigned>(m_face->num_glyphs) : 0U;
    std::array<char, MAX_NAME> name{};
    // A face without names has a count of zero and leaves all its digits to the character map
    // below.
    for (unsigned glyph = 0, found = 0; glyph < glyphCount && found < lining.size(); ++glyph) {
        ++s_namesRead;
        if (FT_Get_Glyph_Name(m_face, glyph, name.data(), name.size()) != 0) {
            continue;
        }
        const auto digit = static_cast<std::size_t>(std::ranges::find(LINING_NAMES, std::string_view(name.data())) -
                                                    LINING_NAMES.begin());
        // A name that is not in the list gives 10 here, and the first glyph found for a digit
        // keeps it.
        if (digit < lining.size() && lining[digit] == MISSING_GLYPH) {
            lining[digit] = glyph;
            ++found;
        }
    }
    for (std::size_t digit = 0; digit < lining.size(); ++digit) {
        if (lining[digit] == MISSING_GLYPH) {
            lining[digit] = FT_Get_Char_Index(m_face, U'0' + digit);
        }
    }
    return m_digits.emplace(lining);
}

unsigned FontFace::GlyphOf(char32_t code) const {
    return code >= U'0' && code <= U'9' ? Digits()[code - U'0'] : FT_Get_Char_Index(m_face, code);
}

float FontFace::Advance(unsigned glyph) const {
    // The entry goes in as 0, so an advance that cannot be read is 0 and is not asked for again.
    const auto [entry, isNew] = m_advances.try_emplace(glyph, 0.0f);
    if (FT_Fixed units = 0; isNew && FT_Get_Advance(m_face, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
        // 1024 units in a face of 2048 to the em are 0.5.
        entry->second = static_cast<float>(units) / m_face->units_per_EM;
    }
    return entry->second;
}

GlyphBitmap FontFace::Rasterise(unsigned glyph, const GlyphLook& look) const {
    if (FT_Set_Pixel_Sizes(m_face, 0, look.pixelSize) != 0 ||
        FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_Outline& outline = m_face->glyph->outline;
    if (look.embolden) {
        // The strength is in 64ths of a pixel: 56 pixels to the em give 56 * 64 / 28 = 128, which
        // is two pixels.
        FT_Outline_Embolden(&outline, look.pixelSize * SUBPIXELS / EMBOLDEN_DIVISOR);
    }
    if (look.slant) {
        // Moves a point right by a fifth of its height, so the baseline stays put.
        const FT_Matrix shear{ONE, SLANT, 0, ONE};
        FT_Outline_Transform(&outline, &shear);
    }

    // Copied out of the face's slot only now, so that the copy has the bold and the slant.
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &shape) != 0) {
        return {};
    }
    if (look.outline > 0) {
        Grow(m_library.get(), shape, look.outline);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Rendering replaces the pointer when it works and leaves the outline when it fails, so
    // ownership is taken after it and covers both.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
    return rendered ? CopyBottomUp(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

}  // namespace Engine
