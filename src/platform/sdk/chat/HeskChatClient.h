#pragma once

#include "platform/sdk/bridge/HeskSDKClient.h"

namespace Marlo::Hesk::Chat {

/// The client of the native chat SDK. Where that is missing, its commands go to the platform class.
class HeskChatClientAndroid : public HeskSDKClientAndroid {
public:
    static constexpr const char* CHAT_CLASS = "com.brelt.hesksdk.vellix.sdk.HeskChatVellix";

    HeskChatClientAndroid() { loadClass(CHAT_CLASS); }
};

class HeskChatClient : public HeskChatClientAndroid {
public:
    static constexpr const char* FULL_NAME = "HeskSDK.Chat.HeskChatClient";

    /// This client, or the desktop's stand-in where there is no native SDK.
    static std::unique_ptr<HeskClient> Create();
};

/// A desktop has no chat: every command logs an error.
class HeskChatClientEditor : public HeskClient {
public:
    HeskText invoke(const std::string& apiName, const std::string& jsonStr) override;
    bool isSupport(const std::string&) override { return false; }
    bool setCallbackDefault(const std::string&, const std::string&) override { return false; }
};

}  // namespace Marlo::Hesk::Chat
