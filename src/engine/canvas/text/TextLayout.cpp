/*
 * Turns styled characters into placed glyphs and lines. The constructor measures each character
 * once, then alternates between finding where a line ends and laying that line out, until the
 * glyphs run out. The ranges follow one another without gaps in one glyph array, and each line
 * takes its top from the one before, so lines have to be added in order.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>

#include "engine/canvas/text/LineBreaks.h"

namespace Engine {
namespace {

// Lines have one height in ems whatever the font, so a layout survives a change of language.
constexpr float ASCENT = 0.92f;
constexpr float DESCENT = 0.28f;

// A box sized to its text's preferred width must not wrap over a rounding error.
constexpr float WIDTH_TOLERANCE = 0.01f;

}  // namespace

TextLayout::TextLayout(const RichText& text, Font& font, const Options& options) : m_options(options) {
    m_glyphs.reserve(text.characters.size());
    for (const StyledCharacter& character : text.characters) {
        const float size = options.fontSize * character.sizeScale;
        const FontGlyph shape =
            font.FindGlyph(character.code, character.bold || options.bold, character.italic || options.italic);
        m_glyphs.push_back({.character = character, .shape = shape, .size = size, .advance = shape.Advance * size});
    }

    std::size_t first = 0;
    while (first < m_glyphs.size()) {
        const std::size_t end = FindLineEnd(first);
        AddLine(first, end);
        first = end;
    }
    // Empty text still gets one line, so it has a height. A newline at the very end opens another:
    // "a\n" gives the range 0 to 2, then an empty line at 2.
    if (m_glyphs.empty() || m_glyphs.back().character.code == U'\n') {
        AddLine(first, first);
    }
}

std::span<const TextLayout::Glyph> TextLayout::GlyphsOf(const Line& line) const {
    return std::span(m_glyphs).subspan(line.first, line.count);
}

std::size_t TextLayout::FindLineEnd(std::size_t first) {
    std::size_t lastBreak = first;
    float width = 0;
    for (std::size_t index = first; index < m_glyphs.size(); ++index) {
        const char32_t code = m_glyphs[index].character.code;
        if (code == U'\n') {
            return index + 1;
        }
        if (index > first && LineBreaks::IsAllowedBetween(m_glyphs[index - 1].character.code, code)) {
            lastBreak = index;
        }
        width += m_glyphs[index].advance;
        // Blanks may hang over the edge, so only a visible glyph can force a wrap. The first glyph
        // stays however narrow the line is; otherwise the range would be empty and the
        // constructor's loop would never advance.
        if (width > m_options.width + WIDTH_TOLERANCE && index > first && !LineBreaks::IsBlank(code)) {
            m_splitsWord |= lastBreak == first;
            return lastBreak == first ? index : lastBreak;
        }
    }
    return m_glyphs.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    Line line{.first = first};
    float pen = 0;
    // An empty line has no glyph to take its height from.
    float largest = first == end ? m_options.fontSize : 0;
    for (std::size_t index = first; index < end; ++index) {
        Glyph& glyph = m_glyphs[index];
        glyph.x = pen;
        pen += glyph.advance;
        largest = std::max(largest, glyph.size);
        if (!LineBreaks::IsBlank(glyph.character.code)) {
            line.count = index + 1 - first;
            line.width = pen;
        }
    }

    if (!m_lines.empty()) {
        const Line& above = m_lines.back();
        // Spacing scales the step between tops, not the line itself: at size 20 a line is 24 high,
        // so a spacing of 1.5 puts the next top at 36.
        line.top = above.top + (above.bottom - above.top) * m_options.lineSpacing;
    }
    line.baseline = line.top + largest * ASCENT;
    line.bottom = line.baseline + largest * DESCENT;
    m_lines.push_back(line);

    // The size check comes first, which also keeps an empty line from looking at the glyph before
    // index 0.
    const bool wrapped = end < m_glyphs.size() && m_glyphs[end - 1].character.code != U'\n';
    m_size = {std::max(m_size.x, wrapped ? line.width : pen), line.bottom};
}

}  // namespace Engine
