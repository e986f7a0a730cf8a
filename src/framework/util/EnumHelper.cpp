/*
 * Turns text into a member's number, trying the names first and a decimal integer second.
 */
#include "framework/util/EnumHelper.h"

#include <charconv>

#include "framework/util/StringHelper.h"

namespace Orvin::EnumHelper {

std::int64_t ParseValue(const EnumInfo& type, std::string_view text) {
    text = StringHelper::Trim(text);
    if (const auto value = type.ValueOf(text)) {
        return *value;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Parsing stops at the first character that is no digit, so the whole text must be used up:
    // "12" gives 12, while "12a" throws.
    if (error != std::errc() || end != text.end()) {
        throw std::invalid_argument(fmt::format("{} has no member \"{}\"", type.TypeName(), text));
    }
    return number;
}

}  // namespace Orvin::EnumHelper
