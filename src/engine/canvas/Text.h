#pragma once

#include <string>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Graphic.h"

namespace Engine {

class Camera;
class TextBlock;

/// How a text is set. Sizes are canvas units.
struct TextStyle {
    int FontSize = 36;
    Alignment Align = Alignment::Center;
    float LineSpacing = 1;
    bool Bold = false;
    bool Italic = false;
    bool RichText = true;   ///< Reads the tags b, i, u, color=, size= and link=.
    bool Wrap = true;       ///< False: lines run past the sides of the rectangle.
    bool Truncate = false;  ///< True: lines that do not fit its height are left out.
    bool BestFit = false;   ///< Shrinks from FontSize, as far as MinFontSize, until the text fits.
    int MinFontSize = 10;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    Vec2 ShadowOffset{0};
    Color ShadowColor{0, 0, 0, 0.5f};

    bool operator==(const TextStyle&) const = default;
};

/// Shows UTF-8 text. Every measure is right as soon as the text, the style or the rectangle is set.
///
/// A colour tag replaces the text's colour, and is never more opaque than that.
class Text : public Graphic {
public:
    TextStyle Style;

    Text();
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    /// Font::Default() unless it was given another.
    const std::shared_ptr<Font>& GetFont() const { return m_font ? m_font : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font) { m_font = std::move(font); }

    /// The width of the longest line if none were wrapped.
    float PreferredWidth() const override;
    /// The height of all lines at the rectangle's present width and the full font size.
    float PreferredHeight() const override;
    /// The size in use, which best fit may have lowered.
    int ShownFontSize() const;
    /// The lines as they are shown, without tags.
    std::vector<std::string> ShownLines() const;

    /// Lays out a text that this one is about to show, in its font, style and rectangle, and makes its glyphs at the
    /// scale at which this one was last drawn, so that the frame that shows it has neither to do. The work is kept
    /// until the text is set, and is lost if another one is prepared first. Nothing is made for a text that has not
    /// been drawn yet, as its scale is not known.
    void Prepare(std::string text) const;

    /// The id of the `<link=id>` under a screen point, as the camera sees it (none for an overlay).
    std::optional<std::string> FindLink(Vec2 screenPoint, const Camera* camera) const;

    const Texture* BuildQuads(std::vector<Vertex>& quads, const Request& request) const override;

    static void Reflect(TypeBuilder<Text>& type);

private:
    TextBlock& Block() const;
    TextBlock& PlacedBlock() const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    mutable std::unique_ptr<TextBlock> m_block;  ///< Made anew when what it was made from has changed.
    mutable std::unique_ptr<TextBlock> m_prepared;
    mutable float m_drawnPixelsPerUnit = 0;  ///< 0 until it is first drawn.
};

}  // namespace Engine
