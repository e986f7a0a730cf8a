#pragma once

#include "platform/sdk/bridge/HeskClient.h"

namespace Marlo::Hesk {

/// The client of the native SDK. A call that fails is logged, and answers nothing or false.
class HeskSDKClientAndroid : public HeskClient {
public:
    static constexpr const char* PLATFORM_CLASS = "com.brelt.hesksdk.vellix.sdk.HeskSDKVellix";

    HeskSDKClientAndroid() { loadClass(PLATFORM_CLASS); }

    HeskText invoke(const std::string& apiName, const std::string& jsonStr) override;
    bool isSupport(const std::string& apiName) override;
    bool setCallbackDefault(const std::string& callbackFuncName, const std::string& callbackObjectName) override;

protected:
    /// On a failure the class that was loaded before stays.
    void loadClass(const std::string& className);

private:
    template <class Result, class Call>
    Result CallNative(std::string_view description, Call call) const;

    HeskText mJavaClass;
};

/// The client of the platform services.
class HeskSDKClient : public HeskSDKClientAndroid {
public:
    static constexpr const char* FULL_NAME = "HeskSDK.HeskSDKClient";

    /// This client, or the desktop simulation where there is no native SDK.
    static std::unique_ptr<HeskClient> Create();
};

}  // namespace Marlo::Hesk
