#pragma once

#include "platform/sdk/bridge/HeskSDKApi.h"
#include "platform/sdk/chat/HeskChatClient.h"

namespace Marlo::Hesk::Chat {

/// The commands of the publisher's chat SDK.
class HeskChat : public HeskFacade<HeskChatClient> {
public:
    static constexpr const char* VERSION_HeskCHAT = "3.1.3.2";
};

}  // namespace Marlo::Hesk::Chat
