#pragma once

#include <mutex>

#include "framework/analytics/AnalyticsService.h"

namespace Orvin::Analytics {

/// Hands events to the analytics service. Keyed events may come from any thread.
/// A store or currency type that the service does not know throws.
class VellixAnalyticsHandler : public IAnalyticsHandler {
public:
    void SendEvent(Text actionName) override;
    void SendEvent(Text actionName, Text key, const Json& value = {}) override;
    void SendEvents(Text actionName, const Parameters& extra) override;

    void SendStandardEvent(StandardEvent::Scene kind, Text key, const Parameters& extra) override;
    void SendStandardEvent(StandardEvent::Level kind, Text key, const Parameters& extra) override;
    void SendStandardEvent(StandardEvent::Tutorial kind, int index, Text key, const Parameters& extra) override;
    void SendStandardEvent(StandardEvent::Engagement kind, int index, Text key, const Parameters& extra) override;
    void SendStandardEvent(StandardEvent::Social kind, Text shareType, Text network, Text senderId, Text recipientId,
                           const Parameters& extra) override;
    void SendStandardEvent(StandardEvent::Advertisement kind, bool isRewarded, Text network, Text placementId,
                           const Parameters& extra) override;
    void SendStandardEvent(StandardEvent::Store kind, Text type, const Parameters& extra, Text itemId,
                           Text itemName) override;
    void SendStandardEvent(StandardEvent::Item kind, Text currencyType, const Transaction& transaction, float balance,
                           const Parameters& extra) override;
    void SendStandardEvent(StandardEvent::IAP kind, const Transaction& transaction, const Parameters& extra) override;
    /// The service has no events about users, so this sends nothing.
    void SendStandardEvent(StandardEvent::User kind, Text name, Text property) override;

private:
    /// Sends the event that `kind` names, and nothing for a value that is no member.
    template <class Kind>
    void SendStandard(Kind kind, Parameters arguments, const Parameters& extra) const;

    AnalyticsService m_service;
    Parameters parameters;  ///< Reused by every keyed event.
    std::mutex m_mutex;
};

}  // namespace Orvin::Analytics
