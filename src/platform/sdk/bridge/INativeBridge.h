#pragma once

#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk {

/// The way to the publisher's native SDK, which a phone port provides. Every call names a class of the app's
/// runtime, and throws when it fails. Later replies come through the engine's `MessageQueue`, to the object and
/// operation that `setCallbackDefault` named.
class INativeBridge {
public:
    virtual ~INativeBridge() = default;

    /// Null on a desktop, where the SDK is simulated. Set it before the first command.
    static std::unique_ptr<INativeBridge>& Current() { return Runtime::Service<std::unique_ptr<INativeBridge>>(); }

    virtual void LoadClass(const std::string& className) = 0;

    virtual HeskText invoke(const std::string& className, const std::string& api, const std::string& json) = 0;
    virtual bool isSupport(const std::string& className, const std::string& api) = 0;
    virtual bool setCallbackDefault(const std::string& className, const std::string& funcName,
                                    const std::string& objectName) = 0;
};

}  // namespace Marlo::Hesk
