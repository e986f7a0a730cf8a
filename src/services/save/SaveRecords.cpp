#include "services/save/SaveRecords.h"

namespace Marlo::Common {
namespace {

bool PigmentData::*FlagOf(PigmentColor color) {
    switch (color) {
        case PigmentColor::Yellow:
            return &PigmentData::YellowCinema;
        case PigmentColor::Green:
            return &PigmentData::GreenCinema;
        case PigmentColor::Red:
            return &PigmentData::RedCinema;
        case PigmentColor::Blue:
            return &PigmentData::BlueCinema;
        case PigmentColor::White:
            return &PigmentData::WhiteCinema;
        case PigmentColor::Purple:
            return &PigmentData::PurpleCinema;
        default:
            return nullptr;
    }
}

/// The stored form of a `StreetNPCDataDLC`.
struct StreetLists {
    std::vector<std::string> NPCKeys;
    std::vector<int> NPCStates;

    static void Reflect(TypeBuilder<StreetLists>& type) {
        type.Field("NPCKeys", &StreetLists::NPCKeys).Field("NPCStates", &StreetLists::NPCStates);
    }
};

}  // namespace

void DeviceData::Reflect(TypeBuilder<DeviceData>& type) {
    type.Field("Language", &DeviceData::Language)
        .Field("IsMotion", &DeviceData::IsMotion)
        .Field("MusicVolume", &DeviceData::MusicVolume)
        .Field("SoundVolume", &DeviceData::SoundVolume)
        .Field("VoiceVolume", &DeviceData::VoiceVolume)
        .Field("AmbienceVolume", &DeviceData::AmbienceVolume)
        .Field("PassChapter", &DeviceData::PassChapter)
        .Field("PassChapterDLC", &DeviceData::PassChapterDLC)
        .Field("IsTutorial", &DeviceData::IsTutorial)
        .Field("IsTutorial360", &DeviceData::IsTutorial360);
}

FlowData::FlowData(FlowMode mode)
    : Chapter(static_cast<Marlo::Chapter>(mode == FlowMode::DLC ? MIN_CHAPTER_DLC : MIN_CHAPTER_INGAME)) {}

bool FlowData::IsNewGame(FlowMode mode) const {
    const bool isStory = mode == FlowMode::Ingame || mode == FlowMode::DLC;
    return !isStory || (Chapter == FlowData(mode).Chapter && Step == DEFAULT_STEP);
}

void FlowData::Reflect(TypeBuilder<FlowData>& type) {
    type.Field("Chapter", &FlowData::Chapter).Field("Step", &FlowData::Step).Field("PassGroups", &FlowData::PassGroups);
}

bool PigmentData::IsShowCinema(PigmentColor color) const { return !FlagOf(color) || this->*FlagOf(color); }

void PigmentData::SetCinema(PigmentColor color, bool isEnd) {
    if (const auto flag = FlagOf(color)) {
        this->*flag = isEnd;
    }
}

void PigmentData::Reflect(TypeBuilder<PigmentData>& type) {
    type.Field("YellowCinema", &PigmentData::YellowCinema)
        .Field("GreenCinema", &PigmentData::GreenCinema)
        .Field("RedCinema", &PigmentData::RedCinema)
        .Field("BlueCinema", &PigmentData::BlueCinema)
        .Field("WhiteCinema", &PigmentData::WhiteCinema)
        .Field("PurpleCinema", &PigmentData::PurpleCinema);
}

void PaintingCompleteData::Reflect(TypeBuilder<PaintingCompleteData>& type) {
    type.Field("PreRenderCompleteness", &PaintingCompleteData::PreRenderCompleteness);
}

void GameData::Reflect(TypeBuilder<GameData>& type) {
    type.Field("MainPaintCache", &GameData::MainPaintCache)
        .Field("RepairPaintCache", &GameData::RepairPaintCache)
        .Field("MissingCatJigsaw", &GameData::MissingCatJigsaw)
        .Field("PictureJigsaw", &GameData::PictureJigsaw);
}

void StreetNPCDataDLC::ReadJson(const Json& json, Reader& reader) {
    StreetLists lists;
    ReadValue(lists, json, reader);
    NPCDataDictionary.clear();
    for (std::size_t i = 0; i < std::min(lists.NPCKeys.size(), lists.NPCStates.size()); ++i) {
        NPCDataDictionary[lists.NPCKeys[i]] = lists.NPCStates[i];
    }
}

Json StreetNPCDataDLC::WriteJson(Writer& writer) const {
    StreetLists lists;
    for (const auto& [key, state] : NPCDataDictionary) {
        lists.NPCKeys.push_back(key);
        lists.NPCStates.push_back(state);
    }
    return WriteValue(lists, writer);
}

void GameDataDLC::Reflect(TypeBuilder<GameDataDLC>& type) {
    type.Field("StreetNPCDataDLC", &GameDataDLC::StreetNPCDataDLC)
        .Field("StreetSwitchSceneCount", &GameDataDLC::StreetSwitchSceneCount);
}

float* AnalyticData::TimeOf(Chapter chapter) {
    const std::array times{&Chapter1Time, &Chapter2Time, &Chapter3Time, &Chapter4Time, &Chapter5Time, &Chapter6Time};
    const bool isMainStory = chapter >= Chapter::Ch1 && chapter <= Chapter::Ch6;
    return isMainStory ? times[static_cast<int>(chapter) - FlowData::MIN_CHAPTER_INGAME] : nullptr;
}

void AnalyticData::Reflect(TypeBuilder<AnalyticData>& type) {
    type.Field("Chapter1Time", &AnalyticData::Chapter1Time)
        .Field("Chapter2Time", &AnalyticData::Chapter2Time)
        .Field("Chapter3Time", &AnalyticData::Chapter3Time)
        .Field("Chapter4Time", &AnalyticData::Chapter4Time)
        .Field("Chapter5Time", &AnalyticData::Chapter5Time)
        .Field("Chapter6Time", &AnalyticData::Chapter6Time);
}

void HintData::Reflect(TypeBuilder<HintData>& type) {
    type.Field("IsHintPreRegistration", &HintData::IsHintPreRegistration);
}

void RecordData::Reflect(TypeBuilder<RecordData>& type) {
    type.Field("UnnecessaryPuzzles", &RecordData::UnnecessaryPuzzles);
}

void CNData::Reflect(TypeBuilder<CNData>& type) {
    type.Field("LoginName", &CNData::LoginName)
        .Field("IsAgreePolicy", &CNData::IsAgreePolicy)
        .Field("RecordedRole", &CNData::RecordedRole);
}

}  // namespace Marlo::Common
