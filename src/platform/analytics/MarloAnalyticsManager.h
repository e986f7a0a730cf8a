#pragma once

#include "framework/singletons/MonoSingleton.h"
#include "platform/analytics/IAnalyticData.h"
#include "platform/analytics/MarloAnalyticsConstants.h"

namespace Marlo::Analytics {

/// Where the game sends its analytics events. Once the singleton is gone, the calls here do nothing.
class MarloAnalyticsManager : public MonoSingleton<MarloAnalyticsManager> {
public:
    /// A Develop build tells the log reporter instead of the analytics service.
    static void Send(const std::string& actionName, const std::string& key, const IAnalyticData& data);

    /// A sender that is registered twice runs twice.
    static void RegisterQuitAnalytic(Action callback);
    /// Takes out every registration of the same object and operation.
    static void UnregisterQuitAnalytic(const Action& callback);
    /// Runs the quit senders in the order of their registration.
    static void SendOnQuitAnalytics();

protected:
    void OnCreate() override;

private:
    Event<> m_quitAnalytics;
};

}  // namespace Marlo::Analytics
