/*
 * Turns the string, font and style into a TextBlock, which does the layout and makes the glyph
 * marks, and turns those marks into quads. Setters only store their values: Block compares them
 * with what the present block was made from and replaces it on demand. Callers that depend on the
 * rectangle go through PlacedBlock. Drawing records its scale, which Prepare needs to make glyphs
 * ahead of time.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/text/TextBlock.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

/// Lets content write a member of the style as a field of the text itself.
template <class Value>
void StyleField(TypeBuilder<Text>& type, std::string_view name, Value TextStyle::*member) {
    // The member pointer is captured by value, as the accessors outlive this call.
    type.Property(
        name, [member](const Text& text) { return text.Style.*member; },
        [member](Text& text, Value value) { text.Style.*member = value; });
}

}  // namespace

REGISTER_TYPE(Text, Graphic);

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Field("text", &Text::m_text).Field("font", &Text::m_font).Operation("SetText", &Text::SetText);
    StyleField(type, "fontSize", &TextStyle::FontSize);
    StyleField(type, "align", &TextStyle::Align);
    StyleField(type, "lineSpacing", &TextStyle::LineSpacing);
    StyleField(type, "bold", &TextStyle::Bold);
    StyleField(type, "italic", &TextStyle::Italic);
    StyleField(type, "richText", &TextStyle::RichText);
    StyleField(type, "wrap", &TextStyle::Wrap);
    StyleField(type, "truncate", &TextStyle::Truncate);
    StyleField(type, "bestFit", &TextStyle::BestFit);
    StyleField(type, "minFontSize", &TextStyle::MinFontSize);
    StyleField(type, "outlineWidth", &TextStyle::OutlineWidth);
    StyleField(type, "outlineColor", &TextStyle::OutlineColor);
    StyleField(type, "shadowOffset", &TextStyle::ShadowOffset);
    StyleField(type, "shadowColor", &TextStyle::ShadowColor);
}

// Defined here because the header only declares TextBlock, and the unique_ptr members need the
// whole type to destroy it.
Text::Text() = default;
Text::~Text() = default;

TextBlock& Text::Block() const {
    if (!m_block || !m_block->IsMadeFrom(m_text, GetFont(), Style)) {
        // The prepared block is taken only if text, font and style all match; otherwise it stays
        // for a later text.
        if (m_prepared && m_prepared->IsMadeFrom(m_text, GetFont(), Style)) {
            m_block = std::move(m_prepared);
        } else {
            m_block = std::make_unique<TextBlock>(m_text, GetFont(), Style);
        }
    }
    return *m_block;
}

void Text::Prepare(std::string text) const {
    if (m_drawnPixelsPerUnit <= 0 || text.empty()) {
        return;
    }
    m_prepared = std::make_unique<TextBlock>(std::move(text), GetFont(), Style);
    // The same steps as in BuildQuads, in the same order. The marks returned are not needed, only
    // the work of making them.
    m_prepared->PlaceIn(GetTransform().LocalRect());
    m_prepared->MarksAt(m_drawnPixelsPerUnit);
}

TextBlock& Text::PlacedBlock() const {
    TextBlock& block = Block();
    // Done on every call, as the rectangle is not part of what IsMadeFrom compares.
    block.PlaceIn(GetTransform().LocalRect());
    return block;
}

float Text::PreferredWidth() const { return Block().UnwrappedWidth(); }

// Takes the width alone from the rectangle, so the block need not be placed first.
float Text::PreferredHeight() const { return Block().HeightAt(GetTransform().Size().x); }

int Text::ShownFontSize() const { return PlacedBlock().FontSize(); }

std::vector<std::string> Text::ShownLines() const { return PlacedBlock().Lines(); }

std::optional<std::string> Text::FindLink(Vec2 screenPoint, const Camera* camera) const {
    const auto point = CanvasSpace::ScreenToLocal(GetTransform(), screenPoint, camera);
    return point ? PlacedBlock().LinkAt(*point) : std::nullopt;
}

const Texture* Text::BuildQuads(std::vector<Vertex>& quads, const Request& request) const {
    // An empty text adds no quads and leaves the recorded scale alone, so it does not count as
    // drawn for Prepare.
    if (m_text.empty()) {
        return nullptr;
    }
    m_drawnPixelsPerUnit = request.PixelsPerUnit;
    const TextBlock::Marks& marks = PlacedBlock().MarksAt(request.PixelsPerUnit);
    const auto colorOf = [&](const TextBlock::Mark& mark) {
        const Color color = mark.color.value_or(GetColor());
        // The lower alpha wins: a tag with alpha 1 in a text with an Alpha() of 0.4 gives 0.4,
        // before the tint.
        return color.WithAlpha(std::min(color.a, Alpha())) * request.Tint;
    };
    // What lies behind the letters fades faster than they do, or it would show through them.
    const auto addBehind = [&](const std::vector<TextBlock::Mark>& layer, Color color, Vec2 offset) {
        for (const TextBlock::Mark& mark : layer) {
            const float alpha = colorOf(mark).a;
            const Rect area = Rect::FromCorners(mark.area.Min() + offset, mark.area.Max() + offset);
            // Letters at half alpha leave a shadow of alpha 0.5 with 0.125: 0.5 * 0.5 * 0.5.
            AddQuad(quads, area, mark.uv, color.WithAlpha(color.a * alpha * alpha));
        }
    };

    if (Style.ShadowOffset != Vec2(0)) {
        // With an outline, the shadow takes the outline's shape instead of the letters'.
        addBehind(marks.outlines.empty() ? marks.fills : marks.outlines, Style.ShadowColor, Style.ShadowOffset);
    }
    // Quads go in from back to front: shadow, outline, letters. Without an outline the layer is
    // empty and adds nothing.
    addBehind(marks.outlines, Style.OutlineColor, Vec2(0));
    for (const TextBlock::Mark& mark : marks.fills) {
        AddQuad(quads, mark.area, mark.uv, colorOf(mark));
    }
    return marks.texture.get();
}

}  // namespace Engine
