/*
 * Collects what went wrong with a player's repair strokes and turns it into analytics records.
 * Each failed stroke adds one row through Add, and the record keeps the rows until
 * SendRepairErrors hands it over and leaves a fresh one behind. The templates differ only in how a
 * region is named, so the aliases at the end give one form with int regions and one with strings.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/IAnalyticData.h"
#include "platform/analytics/MarloAnalyticsManager.h"
#include "services/save/PigmentColor.h"

namespace Marlo::Puzzles {

// The wiped strokes of one visit. `Region` is what names the best region: its index, or its id.

template <class Region>
struct WrongAreaRow {
    // The braces matter for the int form, which would otherwise start with an indeterminate value.
    Region MaxPreren{};
    std::string Correct;
    std::string Incorrect;

    static void Reflect(TypeBuilder<WrongAreaRow>& type) {
        type.Field("MaxPreren", &WrongAreaRow::MaxPreren)
            .Field("Correct", &WrongAreaRow::Correct)
            .Field("Incorrect", &WrongAreaRow::Incorrect);
    }
};

template <class Region>
struct WrongColorRow {
    PigmentColor Pigment = PigmentColor::Unknown;
    Region MaxPreren{};

    static void Reflect(TypeBuilder<WrongColorRow>& type) {
        type.Field("Pigment", &WrongColorRow::Pigment).Field("MaxPreren", &WrongColorRow::MaxPreren);
    }
};

template <class Region>
struct WrongAreaData : IAnalyticData {
    std::string Type = "WrongArea";
    std::string PuzzleKey;
    std::vector<WrongAreaRow<Region>> WrongAreas;

    void Add(const std::string& key, Region region, float correct, float incorrect) {
        // The key belongs to the whole record, so the last Add decides it for the earlier rows
        // too.
        PuzzleKey = key;
        // The rates are stored as text with two decimals, so 0.256 becomes "0.26". The braces fill
        // the row in the order its fields are declared.
        WrongAreas.push_back({region, fmt::format("{:.2f}", correct), fmt::format("{:.2f}", incorrect)});
    }
    bool HasRows() const { return !WrongAreas.empty(); }
    std::string GetDataJson() const override { return ToJson(*this).Dump(); }

    static void Reflect(TypeBuilder<WrongAreaData>& type) {
        type.Field("Type", &WrongAreaData::Type)
            .Field("PuzzleKey", &WrongAreaData::PuzzleKey)
            .Field("WrongAreas", &WrongAreaData::WrongAreas);
    }
};

template <class Region>
struct WrongColorData : IAnalyticData {
    std::string Type = "WrongColor";
    std::string PuzzleKey;
    std::vector<WrongColorRow<Region>> WrongColors;

    void Add(const std::string& key, Region region, PigmentColor pigment) {
        PuzzleKey = key;
        // The pigment comes first here, unlike in the parameters, because the row declares Pigment
        // before MaxPreren.
        WrongColors.push_back({pigment, region});
    }
    bool HasRows() const { return !WrongColors.empty(); }
    std::string GetDataJson() const override { return ToJson(*this).Dump(); }

    static void Reflect(TypeBuilder<WrongColorData>& type) {
        type.Field("Type", &WrongColorData::Type)
            .Field("PuzzleKey", &WrongColorData::PuzzleKey)
            .Field("WrongColors", &WrongColorData::WrongColors);
    }
};

using RepairWrongArea = WrongAreaRow<int>;
using RepairWrongColor = WrongColorRow<int>;
using RepairWrongAreaData = WrongAreaData<int>;
using RepairWrongColorData = WrongColorData<int>;
using KitchenWrongAreaData = WrongAreaData<std::string>;
using KitchenWrongColorData = WrongColorData<std::string>;

/// Sends a record that has rows, and empties it.
template <class Data>
void SendRepairErrors(Data& data) {
    // Without rows nothing is sent, so a second call straight after the first does nothing. The
    // exchange puts back a default record, which keeps its Type but has neither key nor rows.
    if (data.HasRows()) {
        MarloAnalyticsManager::Send("Puzzle", "RepairPaintError", std::exchange(data, {}));
    }
}

}  // namespace Marlo::Puzzles
