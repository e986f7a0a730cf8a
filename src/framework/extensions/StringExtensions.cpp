/*
 * Pads, cuts, joins and re-cases UTF-8 texts without any shared state. Where a length or width
 * counts, the text becomes UTF-16 units, is cut there and is turned back, so no cut falls between
 * the bytes of one letter. Underscore case marks its word borders on bytes first and lower-cases
 * the units afterwards.
 */
#include "framework/extensions/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "framework/util/StringHelper.h"

namespace Orvin::ExtensionMethods {

namespace {

/// A letter's lower case by Unicode's own mapping for the scripts that names and events are written in (Latin, Greek,
/// Cyrillic, full-width Latin), the same on every machine: a locale of the system would throw where it is missing.
char16_t LowerLetter(char16_t unit) {
    const auto in = [unit](char16_t first, char16_t last) { return unit >= first && unit <= last; };
    // Matches the capitals of blocks where capital and small letter alternate. Parity is taken
    // from the start of the block, since some blocks start on an odd code: 0x139 matches and
    // becomes 0x13A, while 0x13A has offset 1 and stays.
    const auto pairs = [&](char16_t first, char16_t last) { return in(first, last) && (unit - first) % 2 == 0; };
    // These blocks keep their small letters 0x20 higher. 0xD7 is the multiplication sign and 0x3A2
    // is unassigned, so both are left out.
    if (in(u'A', u'Z') || (in(0xC0, 0xDE) && unit != 0xD7) || (in(0x391, 0x3AB) && unit != 0x3A2) || in(0x410, 0x42F) ||
        in(0xFF21, 0xFF3A)) {
        return unit + 0x20;
    }
    if (unit == 0x130) {
        return u'i';
    }
    if (pairs(0x100, 0x12F) || pairs(0x132, 0x137) || pairs(0x139, 0x147) || pairs(0x14A, 0x177) ||
        pairs(0x179, 0x17D) || pairs(0x3D8, 0x3EF) || pairs(0x460, 0x481) || pairs(0x48A, 0x4BF) ||
        pairs(0x4D0, 0x52F) || pairs(0x1E00, 0x1E95) || pairs(0x1EA0, 0x1EFF)) {
        return unit + 1;
    }
    if (in(0x400, 0x40F)) {
        return unit + 0x50;
    }
    switch (unit) {
        case 0x178:
            return 0xFF;
        case 0x386:
            return 0x3AC;
        case 0x388:
        case 0x389:
        case 0x38A:
            return unit + 0x25;
        case 0x38C:
            return 0x3CC;
        case 0x38E:
        case 0x38F:
            return unit + 0x3F;
        default:
            return unit;
    }
}

/// Every letter lower-cased by the rules that hold in every language, not only the ASCII ones.
std::string ToInvariantLower(std::string_view text) {
    std::u16string units = StringHelper::ToUtf16(text);
    // One unit gives exactly one unit, so the text can be rewritten in place. Surrogates lie in
    // none of the ranges and pass through unchanged.
    std::ranges::transform(units, units.begin(), LowerLetter);
    return StringHelper::ToUtf8(units);
}

}  // namespace

std::string PadLeftWithZero(std::string_view text, int length) {
    // Puts `length` zeros in front and keeps the last `length` units: "7" with 3 goes from "0007"
    // to "007". A negative length gives an empty text.
    return Right(std::string(std::max(length, 0), '0').append(text), length);
}

std::string Right(std::string_view text, int length) {
    const std::u16string units = StringHelper::ToUtf16(text);
    // The clamp keeps the start within the text: a length beyond the end returns all of it, a
    // negative one nothing.
    return StringHelper::ToUtf8(units.substr(units.size() - std::clamp<int>(length, 0, units.size())));
}

std::string ToTitleUpper(std::string_view text) {
    // The test for empty text is needed because `substr(1)` throws on it, and a split may pass an
    // empty part.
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
        // `previous` is the unmarked input byte, so a run of capitals stays together: "HTTPServer"
        // gives "httpserver". The bytes are unsigned because the character tests are undefined for
        // negative values.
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
    // Even if every unit were wide, the text would fit, so it is returned without `endWith`.
    if (2 * std::ssize(units) <= fixWidth) {
        return std::string(orignalString);
    }
    int width = 0;
    // The predicate adds up the width as it goes and stops at the first unit that no longer fits.
    // With width 4, "abcdef" reaches 5 at "e" and is cut to "abcd".
    const auto cut = std::ranges::find_if(
        units, [&](char16_t unit) { return (width += unit < FIRST_WIDE_UNIT ? 1 : 2) > fixWidth; });
    return StringHelper::ToUtf8({units.begin(), cut}).append(endWith);
}

}  // namespace Orvin::ExtensionMethods
