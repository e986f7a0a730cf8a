/*
 * Rewrites the colour tags in a text whenever the text or its colour has changed since the last
 * look.
 */
#include "framework/widgets/RichTextAlphaAdapter.h"

#include <regex>

namespace Orvin {

REGISTER_TYPE(RichTextAlphaAdapter, Component);

void RichTextAlphaAdapter::OnUpdate() {
    // The groups are the tag up to its six colour digits, an optional alpha, and the end. Tags
    // with a colour name do not match.
    static const std::regex colorTag(R"((<color="?#[a-f0-9]{6})([a-f0-9]{2})?("?>))", std::regex::icase);
    if (m_text->GetText() == m_value && m_text->GetColor() == m_colorValue) {
        return;
    }
    // Remembers the text before the rewrite, so a changed text is handled once more on the next
    // update. That pass yields the same text, and then it rests.
    m_value = m_text->GetText();
    m_colorValue = m_text->GetColor();
    const int alpha = static_cast<int>(Clamp01(m_colorValue.a) * 255);
    // The two-digit form `$01` keeps the alpha's digits from being read as part of the group
    // number. An alpha of 0.5 is 127, so "<color=#ff0000>" becomes "<color=#ff00007f>".
    m_text->SetText(std::regex_replace(m_value, colorTag, fmt::format("$01{:02x}$03", alpha)));
}

}  // namespace Orvin
