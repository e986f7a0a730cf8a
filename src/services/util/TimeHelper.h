#pragma once

#include <chrono>
#include <string>

#include "services/Marlo.h"

namespace Marlo::Utilities::TimeHelper {

using DateTime = std::chrono::system_clock::time_point;

/// Negative when `to` is the earlier one.
inline double TotalSeconds(DateTime from, DateTime to) { return std::chrono::duration<double>(to - from).count(); }
/// The local time on a 12-hour clock: "03:07:09.1250".
std::string Now();

}  // namespace Marlo::Utilities::TimeHelper
