#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Files.h"
#include "engine/core/Reflection.h"

namespace Engine {

class FontFace;
class GlyphAtlas;

/// The shape that a font has for a character.
struct FontGlyph {
    const FontFace* Face = nullptr;  ///< None for a character that leaves no ink.
    unsigned Index = 0;
    float Advance = 0;  ///< In ems.
    bool Embolden = false;
    bool Slant = false;
};

/// A list of typefaces. Each character comes from the first one that has it, unless a later one asks for it first.
class Font : public Asset {
public:
    /// Font files, by their path in the assets or in the system's TrueType folder. A missing bold or
    /// italic is made from the regular.
    struct Typeface {
        std::string Regular;
        std::string Bold{};
        std::string Italic{};
        /// Characters that come from this face even where a face before it has them, as the quotation marks that
        /// should match the Chinese letters beside them.
        std::string First{};
        std::u32string FirstCharacters{};  ///< `First`, decoded as the font loads.

        static void Reflect(TypeBuilder<Typeface>& type);
    };

    /// A Latin book face, and a Chinese face for what that lacks.
    Font();
    ~Font() override;

    /// What a text shows until it is given another font.
    static const std::shared_ptr<Font>& Default();
    /// The file of the face that has both Latin and Chinese letters.
    static Path ChineseFile();

    /// How far a character moves the pen, in canvas units.
    float Advance(char32_t character, float fontSize);
    FontGlyph FindGlyph(char32_t character, bool isBold, bool isItalic);
    GlyphAtlas& Atlas() { return *m_atlas; }

    void OnLoaded() override;
    static void Reflect(TypeBuilder<Font>& type);

private:
    std::vector<Typeface> m_typefaces;
    std::unique_ptr<GlyphAtlas> m_atlas;
};

}  // namespace Engine
