#pragma once

#include "platform/sdk/HeskSDKEnv.h"

namespace Marlo::Hesk::Demo {

/// Sends the reports about an account. Each traces a warning for what the account lacks, and is sent all the same.
struct PlatformReports {
    static void DoLogLoginFinish(const HeskAccount& account);
    static void DoLogSelectServer(const HeskAccount& account);
    static void DoLogCreateRole(const HeskAccount& account);
    static void DoLogRoleLevel(const HeskAccount& account);
    static void DoLogEnterGame(const HeskAccount& account);

    /// The parameters of "pay" for a month's pass, which the publisher keeps for tests.
    static ProductInfo MakeTestPurchase(const HeskAccount& account);
};

}  // namespace Marlo::Hesk::Demo
