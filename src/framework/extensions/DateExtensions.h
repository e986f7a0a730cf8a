#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvin {

/// A date and time as a wall clock shows it, with no zone.
using DateTime = std::chrono::local_seconds;
inline constexpr DateTime MIN_DATE_TIME = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

/// The toolbox's functions for dates. A format is one of `strptime`, such as "%Y-%m-%d".
namespace ExtensionMethods {

/// `MIN_DATE_TIME` unless the whole text is a real date in that format.
DateTime ToDateTime(const std::string& text, const std::string& format);
bool IsInDateFormat(const std::string& text, const std::string& format);
/// Completed years until today's midnight.
int GetAge(DateTime birthdate);

/// Keeps the date as 32 bits of seconds since 1970, scrambled with the key.
void SaveDateToPrefs(DateTime dateTime, std::string_view key, std::int64_t secretKey = 0);
DateTime GetDateFromPrefs(std::string_view key, std::int64_t secretKey = 0);

}  // namespace ExtensionMethods
}  // namespace Orvin
