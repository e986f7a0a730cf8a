#pragma once

#include "engine/system/HttpQuery.h"
#include "platform/sdk/HeskUtil.h"

namespace Engine {
class WebRequest;
}

// What the game's login shares with the SDK's demo pages.

namespace Marlo::Hesk::Demo::DemoUtil {

using HeskUtil::Log;

/// Answers with the finished request, whatever the outcome. Neither the query nor the body is logged.
Routine HttpGet(HttpQuery query, Callback<void(const WebRequest& request)> answer);
/// Escapes every byte, letters and digits too, as the publisher's server expects.
std::string UrlEncode(const HeskText& text);

}  // namespace Marlo::Hesk::Demo::DemoUtil
