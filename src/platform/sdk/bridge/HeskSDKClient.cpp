#include "platform/sdk/bridge/HeskSDKClient.h"

#include "platform/sdk/HeskUtil.h"
#include "platform/sdk/bridge/HeskSDKClientEditor.h"
#include "platform/sdk/bridge/INativeBridge.h"

namespace Marlo::Hesk {

template <class Result, class Call>
Result HeskSDKClientAndroid::CallNative(std::string_view description, Call call) const {
    try {
        return mJavaClass ? call(*INativeBridge::Current()) : Result();
    } catch (const std::exception& error) {
        HeskUtil::LogError(fmt::format("VX3调用Nirel {} 报错:\n{}", description, error.what()));
        return Result();
    }
}

HeskText HeskSDKClientAndroid::invoke(const std::string& apiName, const std::string& jsonStr) {
    return CallNative<HeskText>("invoke(" + apiName + ",...)",
                                [&](INativeBridge& bridge) { return bridge.invoke(*mJavaClass, apiName, jsonStr); });
}

bool HeskSDKClientAndroid::isSupport(const std::string& apiName) {
    return CallNative<bool>("isSupport(" + apiName + ")",
                            [&](INativeBridge& bridge) { return bridge.isSupport(*mJavaClass, apiName); });
}

bool HeskSDKClientAndroid::setCallbackDefault(const std::string& callbackFuncName,
                                              const std::string& callbackObjectName) {
    return CallNative<bool>("setCallbackDefault", [&](INativeBridge& bridge) {
        return bridge.setCallbackDefault(*mJavaClass, callbackFuncName, callbackObjectName);
    });
}

void HeskSDKClientAndroid::loadClass(const std::string& className) {
    try {
        if (!INativeBridge::Current()) {
            throw std::runtime_error("this device has no native SDK");
        }
        INativeBridge::Current()->LoadClass(className);
        mJavaClass = className;
    } catch (const std::exception& error) {
        HeskUtil::LogError(fmt::format("VX3加载NirelAndroid报错，找不到类 {}\n{}", className, error.what()));
    }
}

std::unique_ptr<HeskClient> HeskSDKClient::Create() {
    if (INativeBridge::Current()) {
        return std::make_unique<HeskSDKClient>();
    }
    return std::make_unique<HeskSDKClientEditor>();
}

}  // namespace Marlo::Hesk
