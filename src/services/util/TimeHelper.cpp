/*
 * Formats the wall clock as text with four decimals of a second.
 */
#include "services/util/TimeHelper.h"

#include <fmt/chrono.h>

namespace Marlo::Utilities::TimeHelper {

std::string Now() {
    constexpr int FRACTIONS_PER_SECOND = 10000;
    const DateTime now = Time::Wall();
    // Rounding down keeps the fraction below 1: 0.125 seconds past gives 1250.
    const DateTime second = std::chrono::floor<std::chrono::seconds>(now);
    return fmt::format("{:%I:%M:%S}.{:04}", fmt::localtime(std::chrono::system_clock::to_time_t(second)),
                       static_cast<int>(TotalSeconds(second, now) * FRACTIONS_PER_SECOND));
}

}  // namespace Marlo::Utilities::TimeHelper
