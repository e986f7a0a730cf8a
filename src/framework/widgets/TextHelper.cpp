/*
 * Measures text against its box and shortens what does not fit. Capacity is the box's whole lines
 * times its width. `IsLongerThanWidth` compares the summed advances with it, while
 * `ReplaceLongTextWith` also counts the lines that layout makes, by setting ever longer prefixes
 * on the `Text` itself.
 */
#include "framework/widgets/TextHelper.h"

#include "engine/canvas/Text.h"
#include "engine/core/Utf8.h"
#include "framework/Orvin.h"

namespace Orvin::TextHelper {
namespace {

// The cast drops a part line: a box 70 high at font size 20 has 3 lines.
int LinesIn(const Text& text) { return static_cast<int>(text.GetTransform().SizeDelta().y / text.Style.FontSize); }

float RoomIn(const Text& text) { return LinesIn(text) * text.GetTransform().SizeDelta().x; }

float Advance(const Text& text, char32_t character) { return text.GetFont()->Advance(character, text.Style.FontSize); }

/// The index of the first character that does not fit, or the length.
int FindOverflow(Text& text, const std::u32string& characters) {
    text.SetText({});
    float height = text.PreferredHeight();
    int lineCount = 1;
    float width = 0;
    int index = 0;
    for (; index < std::ssize(characters); ++index) {
        // Measuring overwrites what the text shows, so the caller must set the final string
        // afterwards.
        text.SetText(Utf8::Encode(characters.substr(0, index + 1)));
        const float earlierHeight = std::exchange(height, text.PreferredHeight());
        // An empty text is one line high, so a line break that comes first begins the second line.
        lineCount += height != earlierHeight ? 1 : 0;
        width += Advance(text, characters[index]);
        if (lineCount > LinesIn(text) || width > RoomIn(text)) {
            break;
        }
    }
    return index;
}

}  // namespace

bool IsLongerThanWidth(const Text& text, std::string_view str) {
    float width = 0;
    for (const char32_t character : Utf8::Decode(str)) {
        width += Advance(text, character);
    }
    return width > RoomIn(text);
}

void ReplaceLongTextWith(Text& text, std::string_view str, std::string_view replaceSuffix) {
    const std::u32string characters = Utf8::Decode(str);
    const int overflow = FindOverflow(text, characters);
    if (characters.find_first_not_of(U' ', overflow) == std::u32string::npos) {
        text.SetText(std::string(str));
        return;
    }

    // With the overflow at 20 and a suffix of three characters, the cut is at most 16. A suffix
    // too long for the room gives 0 and is shown alone.
    const int longest = std::max(overflow - static_cast<int>(Utf8::Decode(replaceSuffix).size()) - 1, 0);
    int wordBreak = longest;
    // Stops on the first space of a run, so no space is left before the suffix.
    while (wordBreak > 0 && !(characters[wordBreak] == U' ' && characters[wordBreak - 1] != U' ')) {
        --wordBreak;
    }
    text.SetText(Utf8::Encode(characters.substr(0, wordBreak > 0 ? wordBreak : longest)).append(replaceSuffix));
}

}  // namespace Orvin::TextHelper
