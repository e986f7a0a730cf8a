/*
 * Cuts, replaces, changes case and converts between UTF-8 and UTF-16. The case functions share
 * `MapBytes` and the conversions share `Recode`, which replaces invalid input and carries on
 * instead of failing.
 */
#include "framework/util/StringHelper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <codecvt>
#include <locale>

namespace Orvin::StringHelper {
namespace {

std::string MapBytes(std::string_view text, int (*map)(int)) {
    std::string mapped(text);
    // The byte is taken as unsigned because the C case functions are undefined for negative values
    // other than EOF.
    std::ranges::transform(mapped, mapped.begin(), [map](unsigned char byte) { return static_cast<char>(map(byte)); });
    return mapped;
}

/// Runs `convert` over the whole of `text`, putting `replacement` for each unit that it stops at.
template <class To, class From, class Convert>
std::basic_string<To> Recode(std::basic_string_view<From> text, std::basic_string_view<To> replacement,
                             Convert convert) {
    // A UTF-16 unit needs at most three UTF-8 bytes, and so does U+FFFD. The buffer therefore
    // cannot run out, and `convert` stops early only at invalid or incomplete input.
    constexpr std::size_t MOST_UNITS_PER_UNIT = 3;
    std::basic_string<To> result(text.size() * MOST_UNITS_PER_UNIT, To());
    const From* from = text.data();
    const From* const end = from + text.size();
    To* to = result.data();
    while (from != end) {
        // Each attempt starts from a fresh state, so nothing from a failed sequence reaches the
        // next one.
        std::mbstate_t state{};
        convert(state, from, end, from, to, result.data() + result.size(), to);
        if (from != end) {
            // Skips one unit and tries again behind it: the bytes 'a', 0xFF, 'b' become a, U+FFFD,
            // b.
            to = std::ranges::copy(replacement, to).out;
            ++from;
        }
    }
    result.resize(to - result.data());
    return result;
}

}  // namespace

std::string GetMinuteSecondTime(float seconds) {
    // The fraction is dropped, and hours stay in the minutes: 3725 gives "62:05".
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // After the last part `end` is npos, so `end + 1` wraps to 0 and the final step removes
    // nothing. An empty text gives one empty part.
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
    }
    return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. Inserted text
    // is not scanned again: "aaa" with "aa" replaced by "a" gives "aa".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACES = " \t\r\n\v\f";
    // If all is blank, the search gives npos and the limit removes the whole text. The next search
    // then gives npos too, and npos + 1 is 0, an empty length.
    text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
    return text.substr(0, text.find_last_not_of(SPACES) + 1);
}

std::string ToLower(std::string_view text) { return MapBytes(text, &::tolower); }

std::string ToUpper(std::string_view text) { return MapBytes(text, &::toupper); }

std::u16string ToUtf16(std::string_view text) {
    const std::codecvt_utf8_utf16<char16_t> codec;
    return Recode<char16_t>(text, u"\uFFFD", [&](auto&&... arguments) { codec.in(arguments...); });
}

std::string ToUtf8(std::u16string_view text) {
    const std::codecvt_utf8_utf16<char16_t> codec;
    return Recode<char>(text, "\uFFFD", [&](auto&&... arguments) { codec.out(arguments...); });
}

}  // namespace Orvin::StringHelper
