/*
 * Parses dates by a `strptime` format, counts ages and keeps dates in the preferences. Both public
 * parsing functions share one strict helper, which gives nothing for a bad text. Today's date is
 * the engine's wall time in the local zone.
 */
#include "framework/extensions/DateExtensions.h"

#include <ctime>
#include <optional>

#include "engine/core/Time.h"
#include "engine/system/Preferences.h"

namespace Orvin::ExtensionMethods {
namespace {

using namespace std::chrono;

year_month_day DateOf(const std::tm& parts) { return year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday; }

std::optional<DateTime> TryParse(const std::string& text, const std::string& format) {
    // A format without a day, such as "%Y-%m", then means the first of the month; day 0 would be
    // no date.
    std::tm parts{.tm_mday = 1};
    const char* end = strptime(text.c_str(), format.c_str(), &parts);
    // `strptime` can let 30 February through, so the calendar check has to refuse it.
    if (!end || *end != '\0' || !DateOf(parts).ok()) {
        return std::nullopt;
    }
    return local_days(DateOf(parts)) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

year_month_day Today() {
    const std::time_t now = system_clock::to_time_t(Engine::Time::Wall());
    std::tm parts{};
    localtime_r(&now, &parts);
    return DateOf(parts);
}

}  // namespace

DateTime ToDateTime(const std::string& text, const std::string& format) {
    return TryParse(text, format).value_or(MIN_DATE_TIME);
}

bool IsInDateFormat(const std::string& text, const std::string& format) { return TryParse(text, format).has_value(); }

int GetAge(DateTime birthdate) {
    const year_month_day today = Today();
    const years age = today.year() - year_month_day(floor<days>(birthdate)).year();
    // Born on 2000-06-16 and asked on 2024-06-15, the age starts as 24, this gives 2000-06-15, and
    // the later birthdate takes one off, leaving 23.
    year_month_day then = today - age;
    if (!then.ok()) {  // Today is 29 February, and that year has none.
        then = then.year() / then.month() / last;
    }
    return static_cast<int>(age.count()) - (birthdate > local_days(then) ? 1 : 0);
}

void SaveDateToPrefs(DateTime dateTime, std::string_view key, std::int64_t secretKey) {
    Engine::Preferences::SetInt(key, static_cast<std::int32_t>(dateTime.time_since_epoch().count() ^ secretKey));
}

DateTime GetDateFromPrefs(std::string_view key, std::int64_t secretKey) {
    // A second XOR with the same key undoes the first, so saving and loading must use one key.
    return DateTime(seconds(Engine::Preferences::GetInt(key) ^ static_cast<std::int32_t>(secretKey)));
}

}  // namespace Orvin::ExtensionMethods
