#include "framework/extensions/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <numeric>

#include "framework/util/StringHelper.h"

namespace Orvin::ExtensionMethods {

namespace {

/// Every letter lower-cased by the rules that hold in every language, not only the ASCII ones.
std::string ToInvariantLower(std::string_view text) {
    static const std::locale UNICODE_RULES("C.UTF-8");
    const auto& letters = std::use_facet<std::ctype<wchar_t>>(UNICODE_RULES);
    std::u16string units = StringHelper::ToUtf16(text);
    for (char16_t& unit : units) {
        unit = static_cast<char16_t>(letters.tolower(static_cast<wchar_t>(unit)));
    }
    return StringHelper::ToUtf8(units);
}

}  // namespace

std::string PadLeftWithZero(std::string_view text, int length) {
    return Right(std::string(std::max(length, 0), '0').append(text), length);
}

std::string Right(std::string_view text, int length) {
    const std::u16string units = StringHelper::ToUtf16(text);
    return StringHelper::ToUtf8(units.substr(units.size() - std::clamp<int>(length, 0, units.size())));
}

std::string ToTitleUpper(std::string_view text) {
    return text.empty() ? std::string() : StringHelper::ToUpper(text.substr(0, 1)).append(text.substr(1));
}

std::string ToTitleUpper(std::string_view text, char splitter) {
    std::string joined;
    for (const std::string& part : StringHelper::Split(text, splitter)) {
        joined += ToTitleUpper(part);
    }
    return joined;
}

std::string ToUnderscoreCase(std::string_view text) {
    std::string marked;
    unsigned char previous = 0;
    for (const unsigned char byte : text) {
        if (std::isupper(byte) && (std::islower(previous) || std::isdigit(previous))) {
            marked += '_';
        }
        marked += static_cast<char>(byte);
        previous = byte;
    }
    return ToInvariantLower(marked);
}

std::string Join(std::string_view firstValue, std::span<const std::string> joinValues) {
    return std::accumulate(joinValues.begin(), joinValues.end(), std::string(firstValue));
}

std::string SplitStringByWidth(std::string_view orignalString, int fixWidth, std::string_view endWith) {
    constexpr char16_t FIRST_WIDE_UNIT = 0x100;
    const std::u16string units = StringHelper::ToUtf16(orignalString);
    if (2 * std::ssize(units) <= fixWidth) {
        return std::string(orignalString);
    }
    int width = 0;
    const auto cut = std::ranges::find_if(
        units, [&](char16_t unit) { return (width += unit < FIRST_WIDE_UNIT ? 1 : 2) > fixWidth; });
    return StringHelper::ToUtf8({units.begin(), cut}).append(endWith);
}

}  // namespace Orvin::ExtensionMethods
