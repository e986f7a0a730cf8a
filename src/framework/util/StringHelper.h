#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 texts.
namespace Orvin::StringHelper {

/// 75.9 gives "01:15".
std::string GetMinuteSecondTime(float seconds);

/// Keeps empty parts, so n separators give n + 1 of them.
std::vector<std::string> Split(std::string_view text, char separator);
/// Replaces every occurrence, scanning from the left.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
/// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// For lengths and cuts that are counted in UTF-16 units. What is not valid becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace Orvin::StringHelper
