#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

/// How a glyph is turned into pixels.
struct GlyphLook {
    int pixelSize = 0;      ///< Pixels to the em.
    int outline = 0;        ///< Pixels by which the shape grows on every side.
    bool embolden = false;  ///< For faces that have no bold of their own.
    bool slant = false;     ///< For faces that have no italic of their own.

    auto operator<=>(const GlyphLook&) const = default;
};

/// The coverage of one glyph, bottom row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;    ///< Pixels from the pen to the first column.
    int bottom = 0;  ///< Pixels from the baseline up to the first row.
    std::vector<std::uint8_t> coverage;
};

/// One font file. Its measures are in ems and unhinted, so text breaks alike on every screen.
class FontFace {
public:
    static constexpr unsigned MISSING_GLYPH = 0;

    /// Throws when the file is no scalable font.
    explicit FontFace(const std::filesystem::path& file);

    unsigned GlyphOf(char32_t code) const;
    float Advance(unsigned glyph) const;
    GlyphBitmap Rasterise(unsigned glyph, const GlyphLook& look) const;

    /// Glyph names read from the faces' files so far, over every face.
    static std::int64_t NamesRead();

private:
    const std::array<unsigned, 10>& Digits() const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_library;
    FT_FaceRec_* m_face = nullptr;  ///< Owned by the library.
    /// Found when a digit is first asked for: the names that say which glyphs are lining figures are read one by
    /// one, and a face with tens of thousands of glyphs, whose digits the text takes from another face, need not.
    mutable std::optional<std::array<unsigned, 10>> m_digits;
    mutable std::unordered_map<unsigned, float> m_advances;
};

}  // namespace Engine
