#pragma once

#include <map>

#include "framework/analytics/IAnalyticsHandler.h"

namespace Orvin::Analytics {

/// Passes every call of `IAnalyticsHandler` on to each registered handler. An exception stops that call there.
class AnalyticsManager {
public:
    enum class HandlerType { Vellix };

    virtual ~AnalyticsManager() = default;

    /// None for an unknown type.
    static std::unique_ptr<IAnalyticsHandler> Create(HandlerType type);
    void CreateAndRegister(HandlerType type);
    /// Ignores a missing handler, and a name that is taken.
    virtual void Register(const std::string& name, std::unique_ptr<IAnalyticsHandler> handler);
    virtual void Unregister(const std::string& name) { handlers.erase(name); }

    template <class... Args>
    void SendEvent(const Args&... arguments) const {
        for (const auto& [name, handler] : handlers) {
            handler->SendEvent(arguments...);
        }
    }

    void SendEvents(const std::string& actionName, const Parameters& parameters) const;

    template <class... Args>
    void SendStandardEvent(const Args&... arguments) const {
        for (const auto& [name, handler] : handlers) {
            handler->SendStandardEvent(arguments...);
        }
    }

protected:
    std::map<std::string, std::unique_ptr<IAnalyticsHandler>> handlers;
};

REFLECT_ENUM(AnalyticsManager::HandlerType, Vellix)

}  // namespace Orvin::Analytics
