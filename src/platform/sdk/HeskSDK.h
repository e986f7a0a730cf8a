#pragma once

#include "platform/sdk/bridge/HeskSDKApi.h"
#include "platform/sdk/bridge/HeskSDKClient.h"

namespace Marlo::Hesk {

/// The commands of the publisher's platform services: start-up, login, reports, device facts.
///
///     HeskSDK::invoke("checkUpdate", HeskParam(), [](int code, const HeskText& msg, const HeskText& data) { ... });
class HeskSDK : public HeskFacade<HeskSDKClient> {
public:
    static constexpr const char* VERSION_HeskSDK = "3.2.0.0";
};

}  // namespace Marlo::Hesk
