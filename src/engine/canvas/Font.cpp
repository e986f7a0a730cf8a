/*
 * Finds the glyph for a character in an ordered list of typefaces, each a regular file with
 * optional bold and italic ones. Opened faces are shared by all fonts through a runtime service,
 * while each font owns its atlas. OnLoaded decodes the characters that typefaces claim for
 * themselves, so those claims count only after it has run.
 */
#include "engine/canvas/Font.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/canvas/text/FontFace.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/core/Runtime.h"
#include "engine/core/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view SYSTEM_FOLDER = "/usr/share/fonts/truetype";
constexpr std::string_view CHINESE_FACE = "wqy/wqy-microhei.ttc";
constexpr char32_t ZERO_WIDTH_SPACE = 0x200b;

// A file among the resources wins over one of the same name in the system folder.
Path Locate(std::string_view file) { return Resources::FindFile(file).value_or(Path(SYSTEM_FOLDER) / file); }

/// Opens each font file once in a run.
class FaceLibrary {
public:
    const FontFace& Get(const std::string& file) {
        const auto known = m_faces.find(file);
        // The file is located and opened only when the name is new. If that throws, nothing is
        // stored and a later call tries again.
        return (known != m_faces.end() ? known : m_faces.try_emplace(file, Locate(file)).first)->second;
    }

private:
    // Glyphs keep pointers to these faces, so entries must not move or be erased. A map leaves its
    // elements in place as it grows.
    std::map<std::string, FontFace> m_faces;
};

const FontFace& FaceOf(const std::string& file) { return Runtime::Service<FaceLibrary>().Get(file); }

struct DefaultFont {
    std::shared_ptr<Font> font = std::make_shared<Font>();
};

// Italic wins over bold, as there is no file for both. The two flags at the end name the styles
// that the chosen file does not bring: bold italic text with both files present takes the italic
// one, with the bold flag set and the italic flag clear.
FontGlyph GlyphIn(const Font::Typeface& typeface, char32_t character, bool isBold, bool isItalic) {
    const bool usesItalic = isItalic && !typeface.Italic.empty();
    const bool usesBold = isBold && !usesItalic && !typeface.Bold.empty();
    const FontFace& face = FaceOf(usesItalic ? typeface.Italic : usesBold ? typeface.Bold : typeface.Regular);
    const unsigned index = face.GlyphOf(character);
    return {&face, index, face.Advance(index), isBold && !usesBold, isItalic && !usesItalic};
}

}  // namespace

REGISTER_TYPE(Font, Asset);

void Font::Typeface::Reflect(TypeBuilder<Typeface>& type) {
    type.Field("regular", &Typeface::Regular)
        .Field("bold", &Typeface::Bold)
        .Field("italic", &Typeface::Italic)
        .Field("first", &Typeface::First);
}

void Font::Reflect(TypeBuilder<Font>& type) { type.Field("typefaces", &Font::m_typefaces); }

// Opens none of these files itself; without OnLoaded, each waits for the first glyph that needs
// it.
Font::Font()
    : m_typefaces{{"vollkorn/Vollkorn-Regular.ttf", "vollkorn/Vollkorn-Bold.ttf", "vollkorn/Vollkorn-Italic.ttf"},
                  {std::string(CHINESE_FACE)}},
      m_atlas(std::make_unique<GlyphAtlas>()) {}

Font::~Font() = default;

const std::shared_ptr<Font>& Font::Default() { return Runtime::Service<DefaultFont>().font; }

Path Font::ChineseFile() { return Locate(CHINESE_FACE); }

void Font::OnLoaded() {
    if (m_typefaces.empty()) {
        throw ContentError("a font needs at least one typeface");
    }
    // Opening the files now makes a wrong name an error of this asset, and not of some later text.
    for (Typeface& typeface : m_typefaces) {
        typeface.FirstCharacters = Utf8::Decode(typeface.First);
        // A space in each of the three styles reaches every file the typeface names; an empty bold
        // or italic falls back to the regular one.
        GlyphIn(typeface, U' ', false, false);
        GlyphIn(typeface, U' ', true, false);
        GlyphIn(typeface, U' ', false, true);
    }
    // A new device texture is fresh memory that the frame making it waits for, some milliseconds for a page, and the
    // frame of the first text, a screen's first, has its pictures to send besides.
    m_atlas->CurrentTexture();
}

float Font::Advance(char32_t character, float fontSize) {
    // The glyph's advance is for a font size of 1: 0.5 at size 20 gives 10. It is that of the
    // regular style, also for bold or italic text.
    return FindGlyph(character, false, false).Advance * fontSize;
}

FontGlyph Font::FindGlyph(char32_t character, bool isBold, bool isItalic) {
    // Has to come before the next check, which would drop a tab as a control character.
    if (character == U'\t') {
        character = U' ';
    }
    // Line breaks and other control characters get an empty glyph here, not the sign for a missing
    // one.
    if (character < U' ' || character == ZERO_WIDTH_SPACE) {
        return {};
    }
    // The first round asks only the typefaces that claim the character, the second asks all in
    // order. A character that two typefaces have thus comes from the second of them if only that
    // one claims it.
    for (const bool isFirst : {true, false}) {
        for (const Typeface& typeface : m_typefaces) {
            if (isFirst && typeface.FirstCharacters.find(character) == std::u32string::npos) {
                continue;
            }
            const FontGlyph glyph = GlyphIn(typeface, character, isBold, isItalic);
            // A claim alone is not enough: a typeface without the glyph is passed over in either
            // round.
            if (glyph.Index != FontFace::MISSING_GLYPH) {
                return glyph;
            }
        }
    }
    // No typeface has it, so the first one supplies its missing glyph. There is a first one, since
    // the constructor fills the list and OnLoaded refuses an empty one.
    return GlyphIn(m_typefaces.front(), character, isBold, isItalic);
}

}  // namespace Engine
