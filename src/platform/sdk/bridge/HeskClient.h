#pragma once

#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk {

class HeskInvoker;

/// Carries a dispatcher's commands to the SDK, or to what stands in for it.
class HeskClient {
public:
    virtual ~HeskClient() = default;

    /// Gives the answer that comes at once.
    virtual HeskText invoke(const std::string& apiName, const std::string& jsonStr) = 0;
    virtual bool isSupport(const std::string& apiName) = 0;
    /// Names the operation and the scene object that later replies go to.
    virtual bool setCallbackDefault(const std::string& callbackFuncName, const std::string& callbackObjectName) = 0;
    /// For a client that delivers replies by itself.
    virtual void setInvoker(HeskInvoker&) {}
};

}  // namespace Marlo::Hesk
