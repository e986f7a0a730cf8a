#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/UIComponent.h"
#include "framework/Orvin.h"

namespace Orvin {

/// Breaks the text on its object into lines: between Latin words, and by the rules for CJK punctuation.
class AutoWrapText : public UIComponent {
public:
    void SetText(std::string str);

    float textWidth() const { return GetTransform().Size().x; }
    void SetTextWidth(float width) { GetTransform().SetSize({width, GetTransform().Size().y}); }
    int fontSize() { return Label().Style.FontSize; }
    void SetFontSize(int size) { Label().Style.FontSize = size; }

    static void Reflect(TypeBuilder<AutoWrapText>& type);

protected:
    void OnRectSizeChanged() override { SetText(text); }

private:
    /// The pieces between which a line may break.
    static std::vector<std::string> GetWordList(std::string_view message);

    Text& Label();
    float Measure(std::string piece);
    std::string Wrap(std::string_view message);

    std::string text;  ///< Not wrapped.
    Ref<Text> m_label;
};

}  // namespace Orvin
