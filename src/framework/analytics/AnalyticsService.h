#pragma once

#include "framework/analytics/IAnalyticsHandler.h"

namespace Orvin::Analytics {

enum class StoreType { Soft, Premium };
REFLECT_ENUM(StoreType, Soft, Premium)

enum class AcquisitionType { Soft, Premium };
REFLECT_ENUM(AcquisitionType, Soft, Premium)

/// Keeps events in a file in the data folder, one JSON object a line. Nothing leaves the machine.
class AnalyticsService {
public:
    static Path File() { return Files::DataFolder() / "analytics.jsonl"; }

    /// Appends {"event": name, "parameters": {...}}. A full disk loses the event and never disturbs the game.
    void Send(const std::string& name, const Parameters& parameters) const;

private:
    Path m_file = File();
};

}  // namespace Orvin::Analytics
