/*
 * Keeps one story's position and pigment record in memory, and copies them to the save file when
 * isRecord is true. When it is false, the getters give new records and the save methods leave the
 * file alone, so a run can be played without touching the save.
 */
#include "services/save/BranchData.h"

#include "services/save/FileBaseDeviceCache.h"

namespace Marlo::Common {
namespace {

// A pigment counts as shown once the story is past its chapter, which relies on the order of
// Chapter's values. At Ch3 yellow, green and red are true, but blue is still false, for it needs a
// chapter after Ch3.
PigmentData PigmentsShownBefore(FlowMode mode, Chapter chapter) {
    using enum Chapter;
    if (mode == FlowMode::Ingame) {
        return {.YellowCinema = chapter > Ch1,
                .GreenCinema = chapter > Ch1,
                .RedCinema = chapter > Ch2,
                .BlueCinema = chapter > Ch3,
                .WhiteCinema = chapter > Ch4,
                .PurpleCinema = chapter > Ch5};
    }
    if (mode == FlowMode::DLC) {
        return {.YellowCinema = chapter > DLC1,
                .GreenCinema = chapter > DLC1,
                .RedCinema = chapter > DLC2,
                .BlueCinema = chapter > DLC1,
                .WhiteCinema = chapter > DLC1,
                .PurpleCinema = chapter > DLC1};
    }
    return {};
}

}  // namespace

// Members are initialised in the order in which the header declares them. The mode and the keys
// must stay declared before the two records, whose getters read them.
BranchData::BranchData(Marlo::FlowMode mode, std::string keyFlowData, std::string keyPigmentData)
    : FlowMode(mode),
      KEY_FLOW_DATA(std::move(keyFlowData)),
      KEY_PIGMENT_DATA(std::move(keyPigmentData)),
      FlowData(GetFlowData(true)),
      PigmentData(GetPigmentData(true)) {}

FlowData BranchData::GetFlowData(bool isRecord) const {
    const Common::FlowData start(FlowMode);
    return isRecord ? FileBaseDeviceCache::Get(KEY_FLOW_DATA, start) : start;
}

PigmentData BranchData::GetPigmentData(bool isRecord) const {
    const Common::PigmentData noneShown;
    return isRecord ? FileBaseDeviceCache::Get(KEY_PIGMENT_DATA, noneShown) : noneShown;
}

void BranchData::Init(bool isRecord) {
    FlowData = GetFlowData(isRecord);
    PigmentData = GetPigmentData(isRecord);
    SaveAllDatas(isRecord);
}

void BranchData::ResetData(Common::FlowData data, bool isRecord) {
    FlowData = std::move(data);
    // Chapter() reads FlowData, so the new position has to be in place first.
    PigmentData = PigmentsShownBefore(FlowMode, Chapter());
    SaveAllDatas(isRecord);
}

void BranchData::SaveFlowData(Common::FlowData data, bool isRecord) {
    FlowData = std::move(data);
    if (isRecord) {
        FileBaseDeviceCache::Set(KEY_FLOW_DATA, FlowData);
    }
}

void BranchData::SavePigmentData(const Common::PigmentData& data, bool isRecord) const {
    if (isRecord) {
        FileBaseDeviceCache::Set(KEY_PIGMENT_DATA, data);
    }
}

void BranchData::SavePigmentData(PigmentColor color, bool isEnd, bool isRecord) {
    PigmentData.SetCinema(color, isEnd);
    SavePigmentData(PigmentData, isRecord);
}

void BranchData::SaveAllDatas(bool isRecord) {
    // FlowData is passed by value, so the move inside SaveFlowData takes from a copy and not from
    // the member itself.
    SaveFlowData(FlowData, isRecord);
    SavePigmentData(PigmentData, isRecord);
}

}  // namespace Marlo::Common
