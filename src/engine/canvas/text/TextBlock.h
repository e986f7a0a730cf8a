#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/text/TextLayout.h"

namespace Engine {

class Texture2D;

/// One text in one font and style, with what has been worked out about it: its measures, its lines
/// in a box, and its glyphs at a scale.
class TextBlock {
public:
    /// A glyph or an underline, in the space of the box.
    struct Mark {
        Rect area;
        Rect uv;
        std::optional<Color> color;  ///< From a tag.
    };

    struct Marks {
        std::shared_ptr<Texture2D> texture;
        std::vector<Mark> outlines;
        std::vector<Mark> fills;
    };

    TextBlock(std::string source, std::shared_ptr<Font> font, const TextStyle& style);
    bool IsMadeFrom(const std::string& source, const std::shared_ptr<Font>& font, const TextStyle& style) const;

    float UnwrappedWidth();
    float HeightAt(float width);

    /// Sets the text in the box, for the operations below.
    void PlaceIn(const Rect& box);
    int FontSize() const { return m_fontSize; }
    std::vector<std::string> Lines() const;
    std::optional<std::string> LinkAt(Vec2 point) const;
    const Marks& MarksAt(float pixelsPerUnit);

private:
    TextLayout LayOut(int fontSize, float width) const;
    bool Fits(int fontSize, Vec2 size) const;
    int BestFontSize(Vec2 size) const;
    std::span<const TextLayout::Line> ShownLines() const;
    /// The left end of the line, at the height of the text's top.
    Vec2 OriginOf(const TextLayout::Line& line) const;
    void BuildMarks();
    void AddMarks(const TextLayout::Glyph& glyph, Vec2 pen);

    std::string m_source;
    std::shared_ptr<Font> m_font;
    TextStyle m_style;
    RichText m_text;

    std::optional<float> m_unwrappedWidth;
    std::optional<Vec2> m_measured;  ///< A width, and the height at that width.

    Rect m_box;
    int m_fontSize = 0;
    std::optional<TextLayout> m_layout;
    float m_markScale = 0;
    Marks m_marks;
};

}  // namespace Engine
