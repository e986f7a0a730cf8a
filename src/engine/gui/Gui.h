#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Texture;
}

/// Immediate-mode controls with automatic layout, for test pages and debug screens.
///
/// Call them from GuiComponent::OnGUI, which runs twice a frame: once to measure, when no control
/// reports anything, and once to draw and take input. Sizes are screen pixels, and rectangles
/// start at the top left, with y down.
namespace Engine::Gui {

/// Limits on the room that a control or group takes. What is left out follows from its content.
struct Options {
    std::optional<float> Width{};
    std::optional<float> Height{};
    std::optional<float> MinHeight{};
    std::optional<float> MaxWidth{};
    std::optional<float> MaxHeight{};
    std::optional<bool> ExpandWidth{};   ///< Controls do so by default.
    std::optional<bool> ExpandHeight{};  ///< Only scroll views, and groups around them, do so by default.
};

struct Style {
    int FontSize = 16;
    Color TextColor{1, 1, 1, 1};
};

/// The styles of the controls. Changes last for the run.
struct Skin {
    Style Label;
    Style Button;
    Style TextField;
    Style Toggle;
};

Skin& GetSkin();
/// Tints the buttons and boxes that follow. Every OnGUI starts with white.
void SetBackgroundColor(Color color);
/// Greys out the controls that follow. Every OnGUI starts enabled.
void SetEnabled(bool enabled);
/// False in the measuring pass.
bool IsRepainting();
/// The size of a label that does not wrap.
Vec2 MeasureLabel(std::string_view text);
/// The size of a label that wraps at that width.
Vec2 MeasureLabel(std::string_view text, float width);

void BeginHorizontal(const Options& options = {});
void EndHorizontal();
void BeginVertical(const Options& options = {});
void EndVertical();
/// Gives the position back as the player has scrolled it, within the content.
Vec2 BeginScrollView(Vec2 position, const Options& options = {});
void EndScrollView();

/// A gap along the current group.
void Space(float pixels);
void Box(const Options& options = {});
void Label(std::string_view text, const Options& options = {});
void Label(std::string_view text, const Style& style, const Options& options = {});
/// The texture, shrunk to fit with its proportions kept.
void ImageLabel(const std::shared_ptr<Texture>& texture, const Options& options = {});
/// True when it was clicked.
bool Button(std::string_view text, const Options& options = {});
/// True in every drawing pass while it is held, and so in every other pass.
bool RepeatButton(std::string_view text, const Options& options = {});
bool Toggle(bool isOn, std::string_view text, const Options& options = {});
std::string TextField(std::string text, const Options& options = {});
float HorizontalSlider(float value, float min, float max, const Options& options = {});

/// Takes room in the layout for the two calls below. Empty in the measuring pass.
Rect ReserveRect(const Options& options);
/// A button outside the layout, over what was drawn before.
bool ButtonAt(const Rect& area, std::string_view text);
/// Shows the part `uv` of the texture, over what was drawn before.
void DrawTexture(const Rect& area, const std::shared_ptr<Texture>& texture, const Rect& uv = Rect(0, 0, 1, 1));

/// A control of the latest frame, for tools that play the game. These rectangles are in the
/// game's usual screen pixels, from the bottom left.
struct Control {
    enum class Kind { Label, Button, Toggle, TextField, Slider };

    Kind Type = Kind::Label;
    std::string Caption;  ///< Without outer spaces. A field or slider has that of the label before it.
    Rect Area;
    Rect View;  ///< Its scroll view, or the screen. Turn the wheel over this to bring it into sight.
};

const std::vector<Control>& Controls();
/// The first control with the caption; a label only when nothing else has it.
std::optional<Control> FindControl(std::string_view caption);

}  // namespace Engine::Gui
