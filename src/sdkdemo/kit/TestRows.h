#pragma once

#include "engine/system/Screen.h"
#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk::Demo {

/// The measures of every page, in screen pixels.
struct TestMetrics {
    static constexpr int TEXT_SIZE = 30;
    static constexpr int LINE_H = 50;
    static constexpr int BAR_H = TEXT_SIZE + 6;
    static constexpr int GAP_W = TEXT_SIZE / 3;

    static int LINE_W() { return Screen::Width() / 2; }
    static int IMAGE_H() { return Screen::Height() / 3; }
};

/// One row of a page.
class ITestRow : public Object, protected TestMetrics {
public:
    virtual void OnGUI() = 0;
};

class TestLabel : public ITestRow {
public:
    explicit TestLabel(std::string text = {}) : _text(std::move(text)) {}

    void SetText(std::string text) { _text = std::move(text); }
    void OnGUI() override;

private:
    std::string _text;
};

/// A labelled input field, a button, or both. The field's text is kept across runs.
class TestLine : public ITestRow {
public:
    using TextCallback = Callback<void(const std::string& inputText)>;

    explicit TestLine(std::string buttonText) : _buttonText(std::move(buttonText)) {}
    TestLine(std::string labelText, std::string buttonText)
        : TestLine(std::move(labelText), "", std::move(buttonText)) {}
    /// The default shows whenever the stored text is empty.
    TestLine(std::string labelText, const std::string& defaultText, std::string buttonText);

    const std::string& InputText() const { return _inputText; }
    /// A change is stored and reported.
    void SetInputText(const std::string& text);
    void OnGUI() override;

    TextCallback OnClick;
    TextCallback OnTextChange;

private:
    std::string StorageKey() const { return _labelText + "#" + _buttonText; }

    std::string _labelText;
    std::string _buttonText;
    std::string _inputText;
};

/// Buttons side by side.
class TestButtons : public ITestRow {
public:
    explicit TestButtons(std::vector<std::string> captions) : _btnText(std::move(captions)) {}

    void OnGUI() override;

    Callback<void(int index)> OnClick;

private:
    std::vector<std::string> _btnText;
};

class TestToggle : public ITestRow {
public:
    /// It starts off, and reports that when it is first drawn.
    explicit TestToggle(std::string text = {}) : _text(std::move(text)) {}
    TestToggle(bool isSelect, std::string text) : IsSelect(isSelect), _text(std::move(text)), _isSelectLast(isSelect) {}

    void OnGUI() override;

    bool IsSelect = false;
    Callback<void(bool isSelect)> OnChange;

private:
    std::string _text;
    bool _isSelectLast = true;
};

class TestSpace : public ITestRow {
public:
    explicit TestSpace(int height = LINE_H / 3) : _height(height) {}

    void OnGUI() override;

private:
    int _height;
};

}  // namespace Marlo::Hesk::Demo
