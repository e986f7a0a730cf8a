/*
 * Carries a puzzle's key and its time in whole seconds as an analytics record, which turns itself
 * into JSON text on request.
 */
#pragma once

#include "platform/analytics/IAnalyticData.h"

namespace Marlo::Puzzles {

/// Reports how long a puzzle took.
struct PuzzleTimeData : IAnalyticData {
    std::string PuzzleKey;
    int TimeInSecond = 0;

    std::string GetDataJson() const override { return ToJson(*this).Dump(); }

    static void Reflect(TypeBuilder<PuzzleTimeData>& type) {
        type.Field("PuzzleKey", &PuzzleTimeData::PuzzleKey).Field("TimeInSecond", &PuzzleTimeData::TimeInSecond);
    }
};

}  // namespace Marlo::Puzzles
