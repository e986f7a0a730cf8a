/*
 * Routes analytics events by build environment and keeps the list of senders to run at quitting.
 * Creating the manager also sets up the collector that `Send` hands its events to. Quit senders
 * are only stored here until `SendOnQuitAnalytics` invokes them.
 */
#include "platform/analytics/MarloAnalyticsManager.h"

#include "platform/analytics/VellixAnalyticCollector.h"
#include "services/settings/SettingManager.h"
#include "services/util/LogReporter.h"

namespace Marlo::Analytics {

REGISTER_TYPE(MarloAnalyticsManager, Component);

void MarloAnalyticsManager::OnCreate() {
    MonoSingleton::OnCreate();
    VellixAnalyticCollector::I().Init();
}

void MarloAnalyticsManager::Send(const std::string& actionName, const std::string& key, const IAnalyticData& data) {
    if (!I()) {
        return;
    }
    const std::string json = data.GetDataJson();
    // There is no default case, so an environment that is not listed sends nothing; a new one
    // needs its own case here.
    switch (SettingManager::I().Debugger().BuildSetting->Environment) {
        case BuildEnvironment::Release:
        case BuildEnvironment::Test:
        case BuildEnvironment::Demo:
        case BuildEnvironment::China:
            VellixAnalyticCollector::I().SendData(actionName, key, json);
            break;
        case BuildEnvironment::Develop:
            LogReporter::Add(fmt::format("action : {} key : {} value : {}", actionName, key, json));
            break;
    }
}

void MarloAnalyticsManager::RegisterQuitAnalytic(Action callback) {
    if (const auto manager = I()) {
        manager->m_quitAnalytics.Add(std::move(callback));
    }
}

void MarloAnalyticsManager::UnregisterQuitAnalytic(const Action& callback) {
    const auto manager = I();
    // Repeats until no registration is left, because the same callback may have been added more
    // than once.
    while (manager && manager->m_quitAnalytics.Contains(callback)) {
        manager->m_quitAnalytics.Remove(callback);
    }
}

void MarloAnalyticsManager::SendOnQuitAnalytics() {
    if (const auto manager = I()) {
        manager->m_quitAnalytics.Invoke();
    }
}

}  // namespace Marlo::Analytics
