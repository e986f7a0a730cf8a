#pragma once

#include "services/Marlo.h"

namespace Marlo::Analytics {

/// The payload of an analytics event. A reflected record answers `ToJson(*this).Dump()`.
class IAnalyticData {
public:
    virtual ~IAnalyticData() = default;

    /// The text that is sent as the event's value.
    virtual std::string GetDataJson() const = 0;
};

/// The step of the story at which the player quit. It is sent as plain text.
struct LeaveFlowData : IAnalyticData {
    std::string GameFlowId;

    explicit LeaveFlowData(std::string gameFlowId = {}) : GameFlowId(std::move(gameFlowId)) {}
    std::string GetDataJson() const override { return GameFlowId; }
};

/// The puzzle in which the player quit. It is sent as plain text.
struct LeavePuzzleData : IAnalyticData {
    std::string Key;

    explicit LeavePuzzleData(std::string key = {}) : Key(std::move(key)) {}
    std::string GetDataJson() const override { return Key; }
};

}  // namespace Marlo::Analytics
