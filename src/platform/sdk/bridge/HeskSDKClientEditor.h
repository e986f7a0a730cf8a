#pragma once

#include "platform/sdk/bridge/HeskClient.h"
#include "platform/sdk/bridge/HeskSDKClientEditorImpl.h"

namespace Marlo::Hesk {

/// The client on a desktop: it hands commands to the simulation, and logs an error for those that it lacks.
class HeskSDKClientEditor : public HeskClient {
public:
    HeskText invoke(const std::string& apiName, const std::string& jsonStr) override {
        if (!isSupport(apiName)) {
            Log::Error("调用取消，NirelSDK在Editor无 {} 功能，需打Android/iOS包才有", apiName);
            return std::nullopt;
        }
        return _impl.Run(apiName, HeskParam(jsonStr));
    }
    bool isSupport(const std::string& apiName) override { return HeskSDKClientEditorImpl::Knows(apiName); }
    bool setCallbackDefault(const std::string&, const std::string&) override { return false; }
    void setInvoker(HeskInvoker& invoker) override { _impl.setInvoker(invoker); }

private:
    HeskSDKClientEditorImpl _impl;
};

}  // namespace Marlo::Hesk
