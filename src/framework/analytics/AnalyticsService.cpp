#include "framework/analytics/AnalyticsService.h"

namespace Orvin::Analytics {

void AnalyticsService::Send(const std::string& name, const Parameters& parameters) const {
    const Json event = Json::Members{{"event", name}, {"parameters", parameters}};
    try {
        Files::Append(m_file, event.Dump() + '\n');
    } catch (const std::system_error&) {
        // The event is lost; the game goes on.
    }
}

}  // namespace Orvin::Analytics
