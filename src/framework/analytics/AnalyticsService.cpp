#include "framework/analytics/AnalyticsService.h"

#include <fstream>

namespace Orvin::Analytics {

void AnalyticsService::Send(const std::string& name, const Parameters& parameters) const {
    const Json event = Json::Members{{"event", name}, {"parameters", parameters}};
    std::ofstream(m_file, std::ios::app) << event.Dump() + '\n';
}

}  // namespace Orvin::Analytics
