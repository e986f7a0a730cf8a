/*
 * Measures a text, sets it in a box and turns it into textured rectangles, redoing work only when
 * its input changes. Source, font and style are fixed at construction, so cached measures stay
 * valid; a new box replaces the layout, and a new scale step the marks. PlaceIn must come before
 * Lines, LinkAt and MarksAt, which read the layout. Heights in the box grow upwards, while the
 * tops, bottoms and baselines of lines count down from the top of the text.
 */
#include "engine/canvas/text/TextBlock.h"

#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/core/Utf8.h"

namespace Engine {
namespace {

// Small glyphs get two texels to a screen pixel, which keeps them sharp wherever they fall between
// pixels. Large ones are sharp enough with one.
constexpr float OVERSAMPLING = 2;
constexpr float OVERSAMPLED_UP_TO = 192;
constexpr float LARGEST_PIXEL_SIZE = 320;

// A text that is tweened in size takes new glyphs only at these steps.
constexpr float STEPS_PER_DOUBLING = 3;

// In ems.
constexpr float UNDERLINE_DROP = 0.17f;
constexpr float UNDERLINE_THICKNESS = 0.055f;

constexpr float HEIGHT_TOLERANCE = 0.01f;

// Works in thirds of a doubling: 1.1 becomes 1, and 1.2 becomes about 1.26. The scale must be
// above zero.
float NearestStep(float scale) {
    return std::exp2(std::round(std::log2(scale) * STEPS_PER_DOUBLING) / STEPS_PER_DOUBLING);
}

// Doubles sizes up to 96, holds 192 from there to 192, then follows the size up to 320: 50 gives
// 100, 120 gives 192 and 250 gives 250.
int GlyphPixelSize(float sizeOnScreen) {
    const float wanted = std::min(sizeOnScreen * OVERSAMPLING, std::max(sizeOnScreen, OVERSAMPLED_UP_TO));
    return static_cast<int>(std::lround(std::clamp(wanted, 1.0f, LARGEST_PIXEL_SIZE)));
}

}  // namespace

// The text is read from m_source, since source has been moved from by then. The floor of 1 keeps
// size tags from dividing by zero.
TextBlock::TextBlock(std::string source, std::shared_ptr<Font> font, const TextStyle& style)
    : m_source(std::move(source)),
      m_font(std::move(font)),
      m_style(style),
      m_text(style.RichText ? RichText::Parse(m_source, std::max(style.FontSize, 1)) : RichText::Plain(m_source)) {}

bool TextBlock::IsMadeFrom(const std::string& source, const std::shared_ptr<Font>& font, const TextStyle& style) const {
    return font == m_font && style == m_style && source == m_source;
}

TextLayout TextBlock::LayOut(int fontSize, float width) const {
    return TextLayout(m_text, *m_font,
                      {.fontSize = static_cast<float>(std::max(fontSize, 1)),
                       .lineSpacing = m_style.LineSpacing,
                       .width = m_style.Wrap ? width : TextLayout::UNLIMITED,
                       .bold = m_style.Bold,
                       .italic = m_style.Italic});
}

float TextBlock::UnwrappedWidth() {
    if (!m_unwrappedWidth) {
        m_unwrappedWidth = LayOut(m_style.FontSize, TextLayout::UNLIMITED).Size().x;
    }
    return *m_unwrappedWidth;
}

float TextBlock::HeightAt(float width) {
    if (!m_measured || m_measured->x != width) {
        m_measured = Vec2(width, LayOut(m_style.FontSize, width).Size().y);
    }
    return m_measured->y;
}

bool TextBlock::Fits(int fontSize, Vec2 size) const {
    const TextLayout layout = LayOut(fontSize, size.x);
    // Wrapped lines are broken to the width anyway, so there a split word is the sign of too
    // little room.
    const bool isNarrowEnough = m_style.Wrap ? !layout.SplitsWord() : layout.Size().x <= size.x;
    return isNarrowEnough && layout.Size().y <= size.y + HEIGHT_TOLERANCE;
}

// Halving the range counts on smaller sizes fitting whenever a larger one does. The smallest size
// is returned even if it does not fit.
int TextBlock::BestFontSize(Vec2 size) const {
    int smallest = std::min(m_style.MinFontSize, m_style.FontSize);
    int largest = m_style.FontSize;
    while (smallest < largest) {
        // Rounds up, since with 12 and 13 left rounding down would try 12 for ever.
        const int middle = (smallest + largest + 1) / 2;
        if (Fits(middle, size)) {
            smallest = middle;
        } else {
            largest = middle - 1;
        }
    }
    return smallest;
}

void TextBlock::PlaceIn(const Rect& box) {
    if (m_layout && box == m_box) {
        return;
    }
    m_box = box;
    m_fontSize = m_style.BestFit ? BestFontSize(box.Size()) : m_style.FontSize;
    m_layout = LayOut(m_fontSize, box.width);
    // No scale step is 0, so the next MarksAt builds marks for the new layout.
    m_markScale = 0;
}

std::span<const TextLayout::Line> TextBlock::ShownLines() const {
    std::span<const TextLayout::Line> lines = m_layout->Lines();
    // The first line stays even when it is too tall, as OriginOf needs a last line.
    while (m_style.Truncate && lines.size() > 1 && lines.back().bottom > m_box.height + HEIGHT_TOLERANCE) {
        lines = lines.first(lines.size() - 1);
    }
    return lines;
}

Vec2 TextBlock::OriginOf(const TextLayout::Line& line) const {
    // The width is the line's own but the height is that of all shown lines, so lines are aligned
    // singly sideways and together vertically.
    const Vec2 spare = m_box.Size() - Vec2(line.width, ShownLines().back().bottom);
    const Vec2 before = spare * SpareRoomBefore(m_style.Align);
    return {m_box.x + before.x, m_box.Max().y - before.y};
}

std::vector<std::string> TextBlock::Lines() const {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : ShownLines()) {
        std::u32string characters;
        for (const TextLayout::Glyph& glyph : m_layout->GlyphsOf(line)) {
            characters += glyph.character.code;
        }
        lines.push_back(Utf8::Encode(characters));
    }
    return lines;
}

std::optional<std::string> TextBlock::LinkAt(Vec2 point) const {
    for (const TextLayout::Line& line : ShownLines()) {
        const Vec2 origin = OriginOf(line);
        for (const TextLayout::Glyph& glyph : m_layout->GlyphsOf(line)) {
            // The cell spans the full height of the line, so the room above and below the ink
            // belongs to the link too.
            const Rect cell{origin.x + glyph.x, origin.y - line.bottom, glyph.advance, line.bottom - line.top};
            if (glyph.character.link != StyledCharacter::NO_LINK && cell.Contains(point)) {
                return m_text.links[glyph.character.link];
            }
        }
    }
    return std::nullopt;
}

const TextBlock::Marks& TextBlock::MarksAt(float pixelsPerUnit) {
    const float scale = NearestStep(pixelsPerUnit);
    if (scale != m_markScale) {
        m_markScale = scale;
        BuildMarks();
    }
    return m_marks;
}

void TextBlock::BuildMarks() {
    // An atlas that fills up half way starts afresh, and the first glyphs must then be found again.
    constexpr int ATTEMPTS = 4;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        m_marks = {m_font->Atlas().CurrentTexture(), {}, {}};
        for (const TextLayout::Line& line : ShownLines()) {
            const Vec2 origin = OriginOf(line);
            for (const TextLayout::Glyph& glyph : m_layout->GlyphsOf(line)) {
                AddMarks(glyph, origin + Vec2(glyph.x, -line.baseline));
            }
        }
        // If the atlas changed its texture on the way, the marks found before that have places on
        // the old page, so all are found again.
        if (m_marks.texture == m_font->Atlas().CurrentTexture()) {
            return;
        }
    }
}

void TextBlock::AddMarks(const TextLayout::Glyph& glyph, Vec2 pen) {
    GlyphAtlas& atlas = m_font->Atlas();
    const int pixelSize = GlyphPixelSize(glyph.size * m_markScale);
    // A glyph of size 20 at scale 2 gets 80 pixels, so a pixel is 0.25 units and an outline of 1
    // unit is 4 pixels.
    const float unitsPerPixel = glyph.size / static_cast<float>(pixelSize);
    const auto add = [&](std::vector<Mark>& marks, int outlinePixels) {
        const auto [area, uv] = atlas.Find(glyph.shape, pixelSize, outlinePixels);
        if (area.width > 0) {
            const Rect placed = Rect::FromCorners(pen + area.Min() * unitsPerPixel, pen + area.Max() * unitsPerPixel);
            marks.push_back({placed, uv, glyph.character.color});
        }
    };

    add(m_marks.fills, 0);
    if (m_style.OutlineWidth > 0) {
        add(m_marks.outlines, std::max(1, static_cast<int>(std::lround(m_style.OutlineWidth / unitsPerPixel))));
    }
    if (glyph.character.underline) {
        // Stays about one screen pixel thick at small scales. The stroke does not depend on the
        // glyph's ink, so blanks are underlined too.
        const float thickness = std::max(glyph.size * UNDERLINE_THICKNESS, 1 / m_markScale);
        const Rect stroke{pen.x, pen.y - glyph.size * UNDERLINE_DROP, glyph.advance, thickness};
        m_marks.fills.push_back({stroke, atlas.SolidUv(), glyph.character.color});
    }
}

}  // namespace Engine
