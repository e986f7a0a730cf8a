#include "framework/project/GUIHelper.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Orvin::GUIHelper {
namespace {

constexpr float SPACE_AFTER_FIELD = 10;
constexpr float SPRITE_INSET = 4;

}  // namespace

void FixedLabel(std::string_view text) { Gui::Label(text, Gui::Options{.Width = Gui::MeasureLabel(text).x}); }

void FixedLabel(std::string_view text, int fontSize, Color color) {
    FontLabel(text, fontSize, color, {.Width = fontSize / 10.f * Gui::MeasureLabel(text).x});
}

void FontLabel(std::string_view text, int fontSize, Color color, const Gui::Options& options) {
    Gui::Label(text, {fontSize, color}, options);
}

std::string TextField(std::string_view title, std::string text, const Gui::Style& style) {
    Gui::Label(title, style);
    text = Gui::TextField(std::move(text));
    Gui::Space(SPACE_AFTER_FIELD);
    return text;
}

float HorizontalSlider(std::string_view title, float value, float min, float max) {
    Gui::Label(title);
    value = Gui::HorizontalSlider(value, min, max);
    Gui::Space(SPACE_AFTER_FIELD);
    return value;
}

bool Button(std::string_view title, float width, float height) {
    return Gui::Button(title, {.MaxWidth = width, .MaxHeight = height});
}

bool ColorButton(std::string_view title, Color color, const Gui::Options& options) {
    Gui::SetBackgroundColor(color);
    const bool isPressed = Gui::Button(title, options);
    Gui::SetBackgroundColor(Color::White());
    return isPressed;
}

bool ColorButton(std::string_view title, Color color, float width, float height) {
    return ColorButton(title, color, {.MaxWidth = width, .MaxHeight = height});
}

bool SpriteButton(const Sprite* sprite, float width, float height) {
    const Rect area = Gui::ReserveRect({.Width = width, .Height = height, .ExpandWidth = false, .ExpandHeight = false});
    const bool isPressed = Gui::ButtonAt(area, "");
    if (Gui::IsRepainting() && sprite && sprite->GetTexture()) {
        DrawSpriteWithTexCoords(Rect::FromCorners(area.Min() + SPRITE_INSET, area.Max() - SPRITE_INSET), *sprite);
    }
    return isPressed;
}

void HorizontalSplitter(float height) { Gui::Box({.Height = height, .ExpandWidth = true}); }

void HorizontalSplitter(float height, float space) {
    Gui::Space(space);
    HorizontalSplitter(height);
    Gui::Space(space);
}

void HorizontalSplitter(std::string_view title, float height) {
    Gui::Label(title);
    HorizontalSplitter(height);
}

void DrawSpriteWithTexCoords(const Rect& area, const Sprite& sprite) {
    Gui::DrawTexture(area, sprite.GetTexture(), sprite.UvRect());
}

}  // namespace Orvin::GUIHelper
