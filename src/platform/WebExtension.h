#pragma once

#include "engine/system/WebRequest.h"
#include "services/Marlo.h"

namespace Marlo::Common::WebExtension {

/// Ends when the request has, whatever the outcome.
inline Task<> GetAwaiter(std::shared_ptr<WebRequest> request) { co_await request; }

}  // namespace Marlo::Common::WebExtension
