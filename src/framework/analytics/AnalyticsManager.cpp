/*
 * Builds handlers by type, keeps each under its own name and passes a list of parameters on to
 * them in name order.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "framework/analytics/VellixAnalyticsHandler.h"

namespace Orvin::Analytics {

std::unique_ptr<IAnalyticsHandler> AnalyticsManager::Create(HandlerType type) {
    return type == HandlerType::Vellix ? std::make_unique<VellixAnalyticsHandler>() : nullptr;
}

// The enum member's name is the key, so a second call for the same type builds a handler that is
// dropped at once.
void AnalyticsManager::CreateAndRegister(HandlerType type) { Register(EnumName(type), Create(type)); }

void AnalyticsManager::Register(const std::string& name, std::unique_ptr<IAnalyticsHandler> handler) {
    if (handler) {
        handlers.try_emplace(name, std::move(handler));
    }
}

void AnalyticsManager::SendEvents(const std::string& actionName, const Parameters& parameters) const {
    for (const auto& [name, handler] : handlers) {
        handler->SendEvents(actionName, parameters);
    }
}

}  // namespace Orvin::Analytics
