#pragma once

#include <compare>

#include "services/Chapter.h"
#include "services/Marlo.h"

namespace Marlo::GameFlow {

/// A flow's place in the story: 20301 is chapter 2, step 3, group 1. Content writes it as that number.
struct GameFlowId {
    static constexpr int OFFSET_CHAPTER = 10000;
    static constexpr int OFFSET_STEP = 100;

    int Id = 0;  ///< 0: no flow.

    GameFlowId() = default;
    explicit GameFlowId(int id) : Id(id) {}
    GameFlowId(Marlo::Chapter chapter, int step, int group)
        : Id(static_cast<int>(chapter) * OFFSET_CHAPTER + step * OFFSET_STEP + group) {}

    Marlo::Chapter Chapter() const { return static_cast<Marlo::Chapter>(Id / OFFSET_CHAPTER); }
    int Step() const { return Id % OFFSET_CHAPTER / OFFSET_STEP; }
    int Group() const { return Id % OFFSET_STEP; }

    auto operator<=>(const GameFlowId&) const = default;

    void ReadJson(const Json& json, Reader& reader) { ReadValue(Id, json, reader); }
    Json WriteJson(Writer&) const { return Id; }
};

}  // namespace Marlo::GameFlow
