/*
 * Draws the rows of a page in immediate mode: a row's OnGUI both lays out its controls and handles
 * their input, calling the row's callbacks from inside the draw. TestLine also ties its text to
 * TestStorage, reading it once on construction and writing it on each change.
 */
#include "sdkdemo/kit/TestRows.h"

#include "engine/gui/Gui.h"
#include "sdkdemo/kit/TestStorage.h"

namespace Marlo::Hesk::Demo {

void TestLabel::OnGUI() {
    if (!_text.empty()) {
        Gui::Label(_text);
    }
}

TestLine::TestLine(std::string labelText, const std::string& defaultText, std::string buttonText)
    : _labelText(std::move(labelText)), _buttonText(std::move(buttonText)) {
    // The key is built from both captions, so they must be set first. Lines with the same label
    // and button share one stored text.
    SetInputText(TestStorage::Get(StorageKey(), defaultText));
}

void TestLine::SetInputText(const std::string& text) {
    // The field hands its text back on every pass, so this test keeps an unchanged text from being
    // stored and reported again.
    if (text != _inputText) {
        _inputText = text;
        TestStorage::Save(StorageKey(), text);
        OnTextChange(text);
    }
}

void TestLine::OnGUI() {
    if (_labelText.empty() && _buttonText.empty()) {
        TestSpace().OnGUI();
        return;
    }
    Gui::BeginHorizontal();
    if (!_labelText.empty()) {
        // With a LINE_W of 600 the field may take 400 pixels alone, or 240 beside a button.
        const int fieldWidth = _buttonText.empty() ? LINE_W() / 3 * 2 : LINE_W() / 5 * 2;
        Gui::Label(" " + _labelText + " ", {.Height = LINE_H, .ExpandWidth = false});
        SetInputText(Gui::TextField(_inputText, {.Height = LINE_H, .MaxWidth = fieldWidth}));
    }
    if (!_buttonText.empty() && Gui::Button(_buttonText, {.Height = LINE_H})) {
        OnClick(std::string(_inputText));  // A copy, because the handler may change the line.
    }
    Gui::EndHorizontal();
}

void TestButtons::OnGUI() {
    if (_btnText.empty()) {
        return;
    }
    Gui::BeginHorizontal();
    for (int index = 0; index < std::ssize(_btnText); ++index) {
        if (Gui::Button(_btnText[index], {.Height = LINE_H})) {
            OnClick(index);
        }
    }
    Gui::EndHorizontal();
}

void TestToggle::OnGUI() {
    IsSelect = Gui::Toggle(IsSelect, _text);
    // IsSelect is public, so a change made from outside is also reported, at the next draw.
    if (IsSelect != _isSelectLast) {
        OnChange(IsSelect);
        _isSelectLast = IsSelect;
    }
}

void TestSpace::OnGUI() {
    if (_height > 0) {
        Gui::Space(static_cast<float>(_height));
    }
}

}  // namespace Marlo::Hesk::Demo
