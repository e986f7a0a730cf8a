/*
 * Wraps text by inserting line breaks itself. `SetText` keeps the unwrapped text, `GetWordList`
 * cuts it into pieces, and `Wrap` adds up their widths, which `Measure` reads from the label.
 * Measuring overwrites the label's text, so the wrapped result has to be set last.
 */
#include "framework/widgets/AutoWrapText.h"

#include <regex>

#include "engine/core/Utf8.h"

namespace Orvin {
namespace {

constexpr const char* RITCH_TEXT_REPLACE = "(<color=[^>]*>|</color>|<size=[^>]*>|</size>|<b>|</b>|<i>|</i>)";
/// May not begin a line.
constexpr std::u32string_view HYP_FRONT =
    U",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉっゃゅょゎ‐゠–〜ー?!！？‼⁇⁈⁉・:;。.";
/// May not end a line.
constexpr std::u32string_view HYP_BACK = U"(（[｛〔〈《「『【〘〖〝‘“｟«";
/// Form words.
constexpr std::u32string_view HYP_LATIN = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<>=/().,";

bool IsIn(std::u32string_view set, char32_t character) { return set.find(character) != std::u32string_view::npos; }

}  // namespace

REGISTER_TYPE(AutoWrapText, Component);

void AutoWrapText::Reflect(TypeBuilder<AutoWrapText>& type) {
    type.Field("text", &AutoWrapText::text).Operation("SetText", &AutoWrapText::SetText);
}

// Taken by value, so `OnRectSizeChanged` can pass `text` itself. Wrapping always starts from the
// unwrapped text, so breaks made for an old width do not linger.
void AutoWrapText::SetText(std::string str) {
    text = std::move(str);
    Label().SetText(Wrap(text));
}

std::vector<std::string> AutoWrapText::GetWordList(std::string_view message) {
    const std::u32string characters = Utf8::Decode(message);
    std::vector<std::string> words;
    for (std::size_t start = 0, i = 0; i < characters.size(); ++i) {
        const char32_t previous = i > 0 ? characters[i - 1] : 0;
        const char32_t current = characters[i];
        // At the last character this reads the terminating null, which a string allows at its size
        // and which is in none of the sets.
        const char32_t next = characters[i + 1];
        // What may not begin a line stays with the word even here, as in "「好」".
        const bool followsBracket = !IsIn(HYP_LATIN, current) && IsIn(HYP_BACK, previous);
        const bool mayBreak = !IsIn(HYP_FRONT, next) && !IsIn(HYP_BACK, current);
        // Cuts behind `current`. Latin characters hold together, closing marks stay with what
        // precedes them and opening ones with what follows: "Hi 好的。" gives "Hi", " ", "好" and
        // "的。". The end of the text closes the last piece in any case.
        if (((followsBracket || !IsIn(HYP_LATIN, next)) && mayBreak) || i + 1 == characters.size()) {
            words.push_back(Utf8::Encode(characters.substr(start, i + 1 - start)));
            start = i + 1;
        }
    }
    return words;
}

// Looked up at first use and then kept. The object must have a `Text`, as the result is
// dereferenced without a check.
Text& AutoWrapText::Label() {
    if (!m_label) {
        m_label = GetComponent<Text>();
    }
    return *m_label;
}

float AutoWrapText::Measure(std::string piece) {
    static const std::regex tags(RITCH_TEXT_REPLACE);
    // The label shows the piece from here on, until its text is set again. With rich text on, tags
    // that are whole within the piece are cut out before measuring.
    Label().SetText(Label().Style.RichText ? std::regex_replace(piece, tags, "") : std::move(piece));
    return Label().PreferredWidth();
}

std::string AutoWrapText::Wrap(std::string_view message) {
    if (message.empty()) {
        return {};
    }
    // A space is measured between letters: if "m m" takes 25 and "mm" 20, it is 5 wide.
    const float spaceWidth = Measure("m m") - Measure("mm");
    // Otherwise the label would add breaks of its own to those inserted here.
    Label().Style.Wrap = false;

    std::string wrapped;
    float lineWidth = 0;
    for (const std::string& word : GetWordList(message)) {
        const float wordWidth = Measure(word);
        lineWidth = word == "\n" ? 0 : lineWidth + wordWidth + (word == " " ? spaceWidth : 0);
        // The word that overflows moves to the next line, whose width starts with it. At a width
        // of 100, words of 60, 30 and 20 reach 110 at the third, so the break comes before it and
        // the count goes on from 20.
        if (lineWidth > textWidth()) {
            wrapped += '\n';
            lineWidth = wordWidth;
        }
        wrapped += word;
    }
    return wrapped;
}

}  // namespace Orvin
