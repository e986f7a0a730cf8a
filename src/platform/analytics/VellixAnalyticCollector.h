#pragma once

#include "framework/analytics/AnalyticsManager.h"
#include "framework/singletons/Singleton.h"
#include "services/Marlo.h"

namespace Marlo::Analytics {

/// Feeds the game's events to the framework's analytics handlers.
class VellixAnalyticCollector : public Singleton<VellixAnalyticCollector> {
public:
    using Manager = Orvin::Analytics::AnalyticsManager;

    /// Registers the analytics service's handler, once.
    void Init() { AnalyticsManager().CreateAndRegister(Manager::HandlerType::Vellix); }

    void SendData(const std::string& actionName, const std::string& key) {
        AnalyticsManager().SendEvent(actionName, key);
    }
    void SendData(const std::string& actionName, const std::string& key, const std::string& value) {
        AnalyticsManager().SendEvent(actionName, key, value);
    }
    /// Sends the three values as the text {"Items": [...]}.
    void SendData(const std::string& sheetName, const std::string& dataName, const std::string& val1,
                  const std::string& val2, const std::string& val3) {
        SendData(sheetName, dataName, Json().Set("Items", Json::Array{val1, val2, val3}).Dump());
    }

    Manager& AnalyticsManager() { return m_analyticsManager; }

private:
    Manager m_analyticsManager;
};

}  // namespace Marlo::Analytics
