#pragma once

#include "platform/sdk/payloads/PlatformRecords.h"

namespace Marlo::Hesk {

/// Who is signed in.
struct HeskAccount {
    Hesk::HeskUser HeskUser;
    Hesk::HeskRole HeskRole;
    HeskText OauthStr;  ///< The last answer of the login check. Never log it.

    bool HasLogin() const { return HeskUser.IsAvail(); }
    /// Forgets the user and the role.
    void Clear();

    /// A file in the "test" folder of the SDK's storage.
    static std::string GetTestFilePath(const std::string& fileName);
};

/// The game's account.
struct HeskSDKEnv : HeskAccount {
    static HeskSDKEnv& I() { return Runtime::Service<HeskSDKEnv>(); }
};

}  // namespace Marlo::Hesk
