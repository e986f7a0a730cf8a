// Readings of what the game has told the outside; docs/replay.md lists them.

#include "Probes.h"
#include "framework/analytics/AnalyticsService.h"
#include "platform/sdk/trace/TraceList.h"

namespace Replay {

namespace {

using namespace Marlo;

Reading ReadTrace(ProbeArguments) {
    std::string lines;
    for (const TraceList::Entry& entry : TraceList::Get()._msgList) {
        if (const auto* line = std::get_if<std::string>(&entry)) {
            lines += *line + "\n";
        }
    }
    return lines;
}

Reading ReadAnalytics(ProbeArguments) { return Files::Read(Orvin::Analytics::AnalyticsService::File()); }

const ProbeRegistration TRACE({"trace", 0, ReadTrace});
const ProbeRegistration ANALYTICS({"analytics", 0, ReadAnalytics});

}  // namespace

}  // namespace Replay
