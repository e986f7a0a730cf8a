#pragma once

#include "engine/gui/Gui.h"
#include "framework/Orvin.h"
#include "framework/extensions/ListExtensions.h"

namespace Engine {
class Sprite;
}

/// Compound controls for tools and debug screens. Call them from `OnGUI`; a button gives whether it was pressed.
namespace Orvin::GUIHelper {

/// A label just as wide as its text.
void FixedLabel(std::string_view text);
void FixedLabel(std::string_view text, int fontSize, Color color);
void FontLabel(std::string_view text, int fontSize, Color color, const Gui::Options& options = {});
std::string TextField(std::string_view title, std::string text, const Gui::Style& style);
float HorizontalSlider(std::string_view title, float value, float min, float max);

bool Button(std::string_view title, float width, float height);
bool ColorButton(std::string_view title, Color color, const Gui::Options& options = {});
bool ColorButton(std::string_view title, Color color, float width, float height);
bool SpriteButton(const Sprite* sprite, float width, float height);

void HorizontalSplitter(float height);
void HorizontalSplitter(float height, float space);
void HorizontalSplitter(std::string_view title, float height);
void DrawSpriteWithTexCoords(const Rect& area, const Sprite& sprite);

/// A "+" that inserts `item` after `index`.
template <class T>
bool DrawAddButton(std::vector<T>& list, T item, int index, Color color, float width = 20) {
    if (!ColorButton("+", color, {.Width = width})) {
        return false;
    }
    list.insert(list.begin() + std::clamp(index + 1, 0, static_cast<int>(list.size())), std::move(item));
    return true;
}

/// That "+", and a "-" that removes the element at `index`.
template <class T>
bool DrawAddRemoveButtons(std::vector<T>& list, T item, int index, Color color, float width = 20) {
    return DrawAddButton(list, std::move(item), index, color, width) ||
           (!list.empty() && ColorButton("-", color, {.Width = width}) &&
            ExtensionMethods::TryRemove(list, list.at(index)));
}

}  // namespace Orvin::GUIHelper
