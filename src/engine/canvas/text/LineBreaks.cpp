/*
 * Decides whether a line may end between two neighbouring characters by looking them up in fixed
 * sets and ranges of code points.
 */
#include "engine/canvas/text/LineBreaks.h"

#include <string_view>

namespace Engine::LineBreaks {
namespace {

constexpr std::u32string_view BLANKS = U" \t\r\n\u3000\u200b";
constexpr std::u32string_view NEVER_FIRST =
    U",.:;!?)]}%，。、．：；！？）］｝〕〉》」』】〗’”»…—～・·％々ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view NEVER_LAST = U"([{（［｛〔〈《「『【〖‘“«";
constexpr std::u32string_view DASHES = U"-–—";

bool IsOneOf(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

/// Scripts that are written without spaces, and break between any two characters.
bool IsIdeographic(char32_t code) {
    const bool isHanOrKana = code >= 0x2e80 && code <= 0x9fff;
    const bool isCompatibilityForm = code >= 0xf900 && code <= 0xffef;
    const bool isRareHan = code >= 0x20000 && code <= 0x3ffff;
    return isHanOrKana || isCompatibilityForm || isRareHan;
}

}  // namespace

bool IsBlank(char32_t code) { return IsOneOf(BLANKS, code); }

bool IsAllowedBetween(char32_t before, char32_t after) {
    // The bans come first, so they win over the ideographic rule: no break falls between 中 and ，.
    // A blank is never split from what stands before it, so in "a  b" the one break is just before
    // b.
    if (IsBlank(after) || IsOneOf(NEVER_FIRST, after) || IsOneOf(NEVER_LAST, before)) {
        return false;
    }
    return IsBlank(before) || IsOneOf(DASHES, before) || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace Engine::LineBreaks
