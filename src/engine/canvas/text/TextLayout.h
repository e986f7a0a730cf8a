#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/canvas/Font.h"
#include "engine/canvas/text/RichText.h"

namespace Engine {

/// A text broken into lines. Distances are canvas units, from a line's left end and down from the top.
class TextLayout {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    struct Options {
        float fontSize = 0;
        float lineSpacing = 1;
        float width = UNLIMITED;  ///< Lines wrap at this width.
        bool bold = false;
        bool italic = false;
    };

    struct Glyph {
        StyledCharacter character;
        FontGlyph shape;
        float size = 0;
        float x = 0;
        float advance = 0;
    };

    struct Line {
        std::size_t first = 0;  ///< Index of its first glyph.
        std::size_t count = 0;  ///< Without the blanks at its end.
        float width = 0;
        float top = 0;
        float baseline = 0;
        float bottom = 0;
    };

    TextLayout(const RichText& text, Font& font, const Options& options);

    std::span<const Line> Lines() const { return m_lines; }
    std::span<const Glyph> GlyphsOf(const Line& line) const;

    /// The widest line and the height of all lines. Blanks before a line's own end count, those at a wrap do not.
    Vec2 Size() const { return m_size; }

    /// Whether a word was wider than a line, and had to be cut.
    bool SplitsWord() const { return m_splitsWord; }

private:
    std::size_t FindLineEnd(std::size_t first);
    void AddLine(std::size_t first, std::size_t end);

    Options m_options;
    std::vector<Glyph> m_glyphs;
    std::vector<Line> m_lines;
    Vec2 m_size{0};
    bool m_splitsWord = false;
};

}  // namespace Engine
