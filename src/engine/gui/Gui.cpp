/*
 * Offers controls that the game calls anew in every pass, laid out by the engine and drawn with
 * ImGui. The same calls run twice: a measuring pass adds a node for each control to the layout,
 * and a drawing pass takes the nodes back in order and draws at their places. Both passes must
 * therefore make the same calls in the same order. Clicks and edits show up only in the drawing
 * pass; in the other one, controls return their input or an empty result. Controls that are drawn
 * are also listed, so that they can be found by caption.
 */
#include "engine/gui/Gui.h"

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/gui/GuiSystem.h"
#include "engine/render/Texture.h"
#include "engine/system/Screen.h"

namespace Engine::Gui {
namespace {

using Kind = GuiLayout::Kind;
using Measure = std::function<Vec2(float)>;

constexpr Vec2 LABEL_PADDING{2, 3};
constexpr Vec2 BUTTON_PADDING{10, 5};
constexpr float SMALLEST_FIELD_WIDTH = 80;
constexpr float SLIDER_HEIGHT = 20;
// ImGui takes a wrap width of 0 to mean that lines are not wrapped, which is why the computed
// widths below are kept at 1 or more.
constexpr float NO_WRAP = 0;
constexpr Color BUTTON_COLOR{0.3f, 0.33f, 0.38f, 1};
constexpr float HOVER_BRIGHTNESS = 1.25f;
constexpr float HELD_BRIGHTNESS = 0.75f;

GuiSystem& TheSystem() { return Runtime::Service<GuiSystem>(); }

GuiSystem::Pass& ThePass() { return TheSystem().CurrentPass(); }

ImVec2 ToImGui(Vec2 vector) { return {vector.x, vector.y}; }

ImVec4 ToImGui(Color color) { return {color.r, color.g, color.b, color.a}; }

ImVec4 ButtonColor(float brightness) {
    return ToImGui(BUTTON_COLOR * ThePass().Background * Color{brightness, brightness, brightness, 1});
}

Rect FromBottomLeft(const ImRect& area) {
    // ImGui's y runs down from the top, while the listed areas count up from the bottom. On a
    // screen 600 high, an area from 100 to 130 starts at 600 - 130 = 470.
    return {area.Min.x, Screen::Size().y - area.Max.y, area.GetWidth(), area.GetHeight()};
}

/// Adds a node in the measuring pass, and gives its place on the screen in the drawing pass.
std::optional<Rect> Place(Kind type, const Options& options, Measure measure = {}) {
    GuiSystem::Pass& pass = ThePass();
    if (!pass.IsRepainting) {
        pass.Layout.Add({type, options, std::move(measure)});
        return std::nullopt;
    }
    const GuiLayout::Node* node = pass.Layout.Next(type);
    // With no node to match, the control is left out of this pass, just as if it were being
    // measured.
    if (!node) {
        return std::nullopt;
    }
    // Nodes are placed relative to the window's content, so scrolling moves them up: in a window
    // at y 50 that is scrolled by 30, a node at 100 lands at 120.
    const Vec2 origin(ImGui::GetWindowPos().x, ImGui::GetWindowPos().y - ImGui::GetScrollY());
    const Vec2 corner = glm::round(origin + node->Position);
    // At least one pixel each way, since ImGui reads a size of 0 as a request to choose the size
    // itself.
    return Rect::FromCorners(corner, corner + glm::max(glm::round(node->Size), 1.0f));
}

Measure FixedSize(Vec2 size) {
    return [size](float) { return size; };
}

Measure TextSize(std::string_view text, const Style& style, Vec2 padding, bool wraps = false) {
    // The drawing pass has no use for a measure, so it skips the copy of the text.
    if (IsRepainting()) {
        return {};
    }
    TheSystem().Backend().NeedGlyphs(text);
    // The text is copied because the layout calls this later, when the caller's string may be
    // gone.
    return [text = std::string(text), fontSize = style.FontSize, padding, wraps](float width) {
        // Padding is taken off both sides before wrapping and added back to the result: a width of
        // 100 with a padding of 2 wraps at 96.
        const float wrapWidth = wraps ? std::max(width - 2 * padding.x, 1.0f) : NO_WRAP;
        return TheSystem().Backend().MeasureText(text, fontSize, wrapWidth) + 2.0f * padding;
    };
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // For "  OK " the first letter is at 2 and the last at 3, so 3 + 1 - 2 = 2 characters are
    // kept. Text of nothing but spaces becomes empty.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

/// Sets ImGui up for one control, and lists that control, for as long as it lives.
class ControlScope {
public:
    ControlScope(const Rect& area, const Style& style, Control::Kind type, std::string_view caption) {
        GuiSystem::Pass& pass = ThePass();
        // The controls use fixed ids such as "##button", and this number tells them apart. It
        // follows the order of drawing, so a control keeps its ImGui state only while the controls
        // before it take the same number of ids.
        ImGui::PushID(pass.NextId++);
        ImGui::BeginDisabled(!pass.IsEnabled);
        ImGui::SetWindowFontScale(static_cast<float>(style.FontSize) / GuiBackend::BAKED_FONT_SIZE);
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.TextColor));
        ImGui::PushStyleColor(ImGuiCol_Button, ButtonColor(1));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ButtonColor(HOVER_BRIGHTNESS));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ButtonColor(HELD_BRIGHTNESS));
        // Centres a single line of text: an area 30 high with a font of 16 gets 7 pixels above it.
        // An area lower than the font gets none.
        const float aboveText = std::max(0.0f, (area.height - static_cast<float>(style.FontSize)) / 2);
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {BUTTON_PADDING.x, aboveText});
        ImGui::SetCursorScreenPos(ToImGui(area.Min()));
        ImGui::SetNextItemWidth(area.width);

        // The second rectangle is the inside of the window that holds the control, so both can be
        // compared to see how much of the control is in view.
        TheSystem().Controls.push_back({type, Trimmed(caption),
                                        FromBottomLeft({ToImGui(area.Min()), ToImGui(area.Max())}),
                                        FromBottomLeft(ImGui::GetCurrentWindow()->InnerRect)});
    }

    ~ControlScope() {
        // Undoes the constructor's steps in reverse order. Anything pushed there needs its match
        // here, or ImGui's stacks no longer balance.
        ImGui::PopStyleVar();
        ImGui::PopStyleColor(COLORS_PUSHED);
        ImGui::SetWindowFontScale(1);
        ImGui::EndDisabled();
        ImGui::PopID();
    }

private:
    // Must equal the number of `PushStyleColor` calls in the constructor.
    static constexpr int COLORS_PUSHED = 4;
};

/// Captions are drawn here rather than by the controls, which would take "##" in them for markup.
void DrawText(const Rect& area, std::string_view text, float shareOfRoomLeft, float wrapWidth = NO_WRAP) {
    // An empty view may hold a null pointer, and ImGui searches for the terminator itself when the
    // end it is given is null.
    if (text.empty()) {
        return;
    }
    const Vec2 size = TheSystem().Backend().MeasureText(text, ImGui::GetFontSize(), wrapWidth);
    // A share of 0 puts the text at the left and 0.5 in the middle: text 40 wide in an area of 100
    // starts 30 in. Text too large for the area starts at its edge and is clipped.
    const Vec2 corner = area.Min() + glm::max(area.Size() - size, 0.0f) * Vec2(shareOfRoomLeft, 0.5f);
    const ImVec4 clip(area.x, area.y, area.Max().x, area.Max().y);
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ToImGui(corner),
                                        ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size(),
                                        wrapWidth, &clip);
}

struct Press {
    bool isClicked = false;
    bool isHeld = false;
};

Press DrawButton(const Rect& area, std::string_view text) {
    const ControlScope scope(area, GetSkin().Button, Control::Kind::Button, text);
    const bool isClicked = ImGui::Button("##button", ToImGui(area.Size()));
    DrawText(area, text, 0.5f);
    // `IsItemActive` asks about ImGui's last item. That is still the button, as `DrawText` only
    // adds to the draw list.
    return {isClicked, ImGui::IsItemActive()};
}

Press PlaceButton(std::string_view text, const Options& options) {
    const auto area = Place(Kind::Control, options, TextSize(text, GetSkin().Button, BUTTON_PADDING));
    return area ? DrawButton(*area, text) : Press{};
}

void DrawImage(const Rect& area, const std::shared_ptr<Texture>& texture, const Rect& uv) {
    // The v of `uv` counts up from the bottom, and ImGui wants the top left corner first, so the
    // whole texture {0, 0, 1, 1} goes in as (0, 1) and (1, 0).
    ImGui::GetWindowDrawList()->AddImage(TheSystem().Backend().Use(texture), ToImGui(area.Min()), ToImGui(area.Max()),
                                         {uv.x, uv.Max().y}, {uv.Max().x, uv.y});
}

/// Scroll views cover their parent's own controls, so what must lie on top takes a child window too.
template <class Draw>
void DrawOnTop(const Rect& area, ImGuiWindowFlags flags, Draw draw) {
    // An empty area, such as `ReserveRect` gives in the measuring pass, must not reach
    // `BeginChild`, which would take a size of 0 as all the room that is left.
    if (IsRepainting() && area.width > 0 && area.height > 0) {
        ImGui::SetCursorScreenPos(ToImGui(area.Min()));
        ImGui::BeginChild(ImGui::GetCurrentWindow()->GetID(ThePass().NextId++), ToImGui(area.Size()), false,
                          flags | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
        draw();
        // ImGui wants this call whatever `BeginChild` returned.
        ImGui::EndChild();
    }
}

}  // namespace

Skin& GetSkin() { return TheSystem().Skin; }

void SetBackgroundColor(Color color) { ThePass().Background = color; }

void SetEnabled(bool enabled) { ThePass().IsEnabled = enabled; }

bool IsRepainting() { return ThePass().IsRepainting; }

Vec2 MeasureLabel(std::string_view text) {
    return TheSystem().Backend().MeasureText(text, GetSkin().Label.FontSize, NO_WRAP) + 2.0f * LABEL_PADDING;
}

Vec2 MeasureLabel(std::string_view text, float width) {
    // Matches the wrapping in `TextSize`, so the height found here is the one a label of this
    // width takes up.
    const float textWidth = std::max(width - 2 * LABEL_PADDING.x, 1.0f);
    return TheSystem().Backend().MeasureText(text, GetSkin().Label.FontSize, textWidth) + 2.0f * LABEL_PADDING;
}

void BeginHorizontal(const Options& options) { Place(Kind::Horizontal, options); }

void EndHorizontal() { ThePass().Layout.Close(); }

void BeginVertical(const Options& options) { Place(Kind::Vertical, options); }

void EndVertical() { ThePass().Layout.Close(); }

Vec2 BeginScrollView(Vec2 position, const Options& options) {
    const auto area = Place(Kind::ScrollView, options);
    if (!area) {
        return position;
    }
    GuiSystem::Pass& pass = ThePass();
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(pass.NextId++);
    // The wheel has already moved ImGui's own position, so the caller's counts only when the caller changed it.
    ImGuiStorage& lastPositions = *ImGui::GetStateStorage();
    // If the last call returned 40 and the wheel has since moved the view to 55, a caller that
    // passes 40 again changes nothing and gets 55 back. Passing 0 differs from the stored 40 and
    // scrolls to the top.
    if (position.y != lastPositions.GetFloat(id)) {
        ImGui::SetNextWindowScroll({0, std::max(position.y, 0.0f)});
    }
    // The height comes from the layout, since ImGui cannot know it before the content is drawn. It
    // is at least 1 because 0 would have ImGui work it out.
    ImGui::SetNextWindowContentSize({1, std::max(pass.Layout.Open()->ContentHeight, 1.0f)});
    ImGui::SetCursorScreenPos(ToImGui(area->Min()));
    ImGui::BeginChild(id, ToImGui(area->Size()), false, ImGuiWindowFlags_NoNav);
    ++pass.OpenScrollViews;
    // `GetScrollY` now reads the child window, while `lastPositions` was fetched before
    // `BeginChild` and still belongs to the parent, where the next frame looks for it.
    lastPositions.SetFloat(id, ImGui::GetScrollY());
    return {0, ImGui::GetScrollY()};
}

void EndScrollView() {
    GuiSystem::Pass& pass = ThePass();
    // No child window is opened while measuring, so there is none to end. The layout's group is
    // closed in both passes.
    if (pass.OpenScrollViews > 0 && pass.Layout.Open()) {
        ImGui::EndChild();
        --pass.OpenScrollViews;
    }
    pass.Layout.Close();
}

// Gives both sides, as it does not look at whether the group around it is a row or a column.
void Space(float pixels) { Place(Kind::Space, {.Width = pixels, .Height = pixels}); }

void Box(const Options& options) {
    if (const auto area = Place(Kind::Control, options, FixedSize(2.0f * BUTTON_PADDING))) {
        ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(area->Min()), ToImGui(area->Max()),
                                                  ImGui::GetColorU32(ButtonColor(1)));
    }
}

void Label(std::string_view text, const Options& options) { Label(text, GetSkin().Label, options); }

void Label(std::string_view text, const Style& style, const Options& options) {
    if (const auto area = Place(Kind::Control, options, TextSize(text, style, LABEL_PADDING, /*wraps=*/true))) {
        const ControlScope scope(*area, style, Control::Kind::Label, text);
        // Takes the padding off the left only, so a label 100 wide is measured with lines of 96
        // and drawn with lines of 98. Rounding the area to whole pixels therefore cannot push a
        // word onto a line that was not measured.
        const Rect inside{area->x + LABEL_PADDING.x, area->y, area->width - LABEL_PADDING.x, area->height};
        DrawText(inside, text, 0, std::max(inside.width, 1.0f));
        // Text fields and sliders have no caption of their own and are listed under the last label
        // drawn before them.
        ThePass().LastLabel = text;
    }
}

void ImageLabel(const std::shared_ptr<Texture>& texture, const Options& options) {
    // A missing texture counts as one pixel, which keeps the divisions below valid, and nothing is
    // drawn for it.
    const Vec2 size = texture ? texture->Size() : Vec2(1);
    // Keeps the proportions and never enlarges: 200 by 100 in a room of 100 by 100 is scaled by
    // 0.5 to 100 by 50.
    const auto shrunkTo = [size](Vec2 room) { return size * std::min({1.0f, room.x / size.x, room.y / size.y}); };
    const float height = options.Height.value_or(options.MaxHeight.value_or(size.y));
    const auto area = Place(Kind::Control, options, [=](float width) { return shrunkTo({width, height}); });
    if (area && texture) {
        DrawImage(Rect::FromCorners(area->Min(), area->Min() + shrunkTo(area->Size())), texture, {0, 0, 1, 1});
    }
}

bool Button(std::string_view text, const Options& options) { return PlaceButton(text, options).isClicked; }

bool RepeatButton(std::string_view text, const Options& options) { return PlaceButton(text, options).isHeld; }

bool Toggle(bool isOn, std::string_view text, const Options& options) {
    const Style& style = GetSkin().Toggle;
    // The room for the box and the gap after it. Half of it is passed as padding on each side,
    // which widens the measured text by exactly this much: 26 for a font of 16.
    const float boxRoom = static_cast<float>(style.FontSize) + BUTTON_PADDING.x;
    if (const auto area = Place(Kind::Control, options, TextSize(text, style, {boxRoom / 2, LABEL_PADDING.y}))) {
        const ControlScope scope(*area, style, Control::Kind::Toggle, text);
        // Flips the state on a click anywhere in the area, the caption included.
        isOn ^= ImGui::InvisibleButton("##toggle", ToImGui(area->Size()));

        const float side = ImGui::GetFontSize();
        const Vec2 corner(area->x, area->Center().y - side / 2);
        ImGui::RenderFrame(ToImGui(corner), ToImGui(corner + side), ImGui::GetColorU32(ImGuiCol_Button));
        if (isOn) {
            // An eighth of the side is left free around the mark, which takes up the other three
            // quarters.
            ImGui::RenderCheckMark(ImGui::GetWindowDrawList(), ToImGui(corner + side / 8),
                                   ImGui::GetColorU32(ImGuiCol_Text), side * 3 / 4);
        }
        DrawText(Rect::FromCorners(area->Min() + Vec2(boxRoom, 0), area->Max()), text, 0);
    }
    return isOn;
}

std::string TextField(std::string text, const Options& options) {
    const Style& style = GetSkin().TextField;
    // `FixedSize` asks for no glyphs, unlike `TextSize`, so the field has to. Characters typed
    // below are asked for once the caller passes the new text back in.
    TheSystem().Backend().NeedGlyphs(text);
    const Vec2 size(SMALLEST_FIELD_WIDTH, static_cast<float>(style.FontSize) + 2 * BUTTON_PADDING.y);
    if (const auto area = Place(Kind::Control, options, FixedSize(size))) {
        const ControlScope scope(*area, style, Control::Kind::TextField, ThePass().LastLabel);
        ImGui::InputText("##field", &text);
    }
    return text;
}

float HorizontalSlider(float value, float min, float max, const Options& options) {
    if (const auto area = Place(Kind::Control, options, FixedSize({SMALLEST_FIELD_WIDTH, SLIDER_HEIGHT}))) {
        const ControlScope scope(*area, Style(), Control::Kind::Slider, ThePass().LastLabel);
        // The empty format shows no number, and the flag keeps ImGui from rounding the value to
        // what that format could show.
        ImGui::SliderFloat("##slider", &value, min, max, "", ImGuiSliderFlags_NoRoundToFormat);
    }
    return value;
}

// Adds no size of its own, so the options have to provide one. While measuring, the result is an
// empty rectangle.
Rect ReserveRect(const Options& options) { return Place(Kind::Control, options, FixedSize(Vec2(0))).value_or(Rect{}); }

bool ButtonAt(const Rect& area, std::string_view text) {
    TheSystem().Backend().NeedGlyphs(text);
    bool isClicked = false;
    // `area` is in ImGui's screen coordinates, with y running down, as `ReserveRect` returns it,
    // and takes no part in the layout.
    DrawOnTop(area, ImGuiWindowFlags_None, [&] { isClicked = DrawButton(area, text).isClicked; });
    return isClicked;
}

void DrawTexture(const Rect& area, const std::shared_ptr<Texture>& texture, const Rect& uv) {
    if (texture) {
        // Without inputs, the child window lets clicks through to the controls it covers.
        DrawOnTop(area, ImGuiWindowFlags_NoInputs, [&] { DrawImage(area, texture, uv); });
    }
}

const std::vector<Control>& Controls() { return TheSystem().Controls; }

std::optional<Control> FindControl(std::string_view caption) {
    std::optional<Control> label;
    for (const Control& control : Controls()) {
        // A label and the field after it share a caption, so the label is returned only if no
        // other control has it. Captions are listed without outer spaces and must be asked for
        // that way.
        if (control.Caption == caption && control.Type != Control::Kind::Label) {
            return control;
        }
        if (control.Caption == caption && !label) {
            label = control;
        }
    }
    return label;
}

}  // namespace Engine::Gui
