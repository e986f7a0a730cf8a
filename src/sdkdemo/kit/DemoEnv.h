#pragma once

#include "platform/sdk/HeskSDKEnv.h"

namespace Marlo::Hesk::Demo {

/// The demo's account, which is apart from the game's.
struct DemoEnv : HeskAccount {
    bool IsDebug = true;  ///< Traces all traffic, and starts the chat in its test mode.

    static DemoEnv& I() { return Runtime::Service<DemoEnv>(); }
};

}  // namespace Marlo::Hesk::Demo
