#pragma once

#include "platform/sdk/HeskUtil.h"

// What the game's login shares with the SDK's demo pages.

namespace Marlo::Hesk::Demo::DemoUtil {

using HeskUtil::Log;

/// Answers with the body, or with nothing after an error. Neither the query nor the body is logged.
Routine HttpGet(std::string url, Callback<void(const HeskText& body)> answer);
/// Escapes every byte, letters and digits too, as the publisher's server expects.
std::string UrlEncode(const HeskText& text);

}  // namespace Marlo::Hesk::Demo::DemoUtil
