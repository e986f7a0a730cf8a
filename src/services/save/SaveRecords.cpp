/*
 * Gives the stored records their field lists, and checks stored text strictly before a save file
 * is accepted. `CheckStoredRecord` picks a checker by key; the checker reads the text into a
 * throwaway record and then tests its ranges, if that kind has any. The first problem throws.
 * `SaveStore` runs this over its string entries while it reads the file, so one damaged record has
 * the whole file refused.
 */
#include "services/save/SaveRecords.h"

#include "engine/system/Base64.h"
#include "services/save/DeviceCacher.h"

namespace Marlo::Common {
namespace {

// Maps a colour to its flag, so that reading and setting share one table. `Unknown` and `Black`
// have no cinema and give null, which callers must test before they use the pointer.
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

// Throws instead of returning a result; `CheckStoredRecord` catches it and adds the record's key
// to the message.
void Require(bool isInRange, std::string_view what) {
    if (!isInRange) {
        throw std::out_of_range(fmt::format("{} is out of range", what));
    }
}

bool IsChapterOf(int first, int last, Chapter chapter) {
    return static_cast<int>(chapter) >= first && static_cast<int>(chapter) <= last;
}

// The bounds come from the caller, since both stories store a `FlowData`: chapters 1 to 6 under
// one key, 7 to 10 under the other.
void CheckPosition(const FlowData& data, int firstChapter, int lastChapter) {
    Require(IsChapterOf(firstChapter, lastChapter, data.Chapter), "the chapter");
    Require(data.Step >= FlowData::DEFAULT_STEP, "the step");
    constexpr int STEPS_PER_CHAPTER = 100;  // The flow ids of a step are chapter, step and group in decimal places.
    // Chapter 3, step 12 gives 312. A passed group 31204 divides down to 312 and is accepted,
    // while 31304 gives 313 and is refused, so a group left over from another step counts as
    // damage. An empty list passes.
    const int step = static_cast<int>(data.Chapter) * STEPS_PER_CHAPTER + data.Step;
    Require(std::ranges::all_of(data.PassGroups, [step](int id) { return id / STEPS_PER_CHAPTER == step; }),
            "a passed group");
}

void CheckDevice(const DeviceData& data) {
    for (const float volume : {data.MusicVolume, data.SoundVolume, data.VoiceVolume, data.AmbienceVolume}) {
        // A NaN fails the comparison, so it is refused like a volume outside 0 to 1.
        Require(volume >= 0 && volume <= 1, "a volume");
    }
    Require(IsChapterOf(0, FlowData::MAX_CHAPTER_INGAME, data.PassChapter), "the passed chapter");
    // A player who has passed nothing in that story has the default `Unknown` here, so it is
    // accepted beside 7 to 10.
    Require(data.PassChapterDLC == Chapter::Unknown ||
                IsChapterOf(FlowData::MIN_CHAPTER_DLC, FlowData::MAX_CHAPTER_DLC, data.PassChapterDLC),
            "the passed chapter of the second story");
}

void CheckPainting(const PaintingCompleteData& data) {
    Require(std::ranges::all_of(data.PreRenderCompleteness, [](int region) { return region == 0 || region == 1; }),
            "a painted region");
}

/// Reads a record of that kind strictly, and hands it to `check`.
template <class Record>
std::function<void(const Json&)> Strictly(std::function<void(const Record&)> check = {}) {
    // `check` is captured by copy, because the returned function stays in a static table long
    // after this call. The record is dropped: only whether something threw matters.
    return [check](const Json& json) {
        Record record{};
        FromJson(json, record, Reader::Mode::Content);
        if (check) {
            check(record);
        }
    };
}

}  // namespace

bool CheckStoredRecord(std::string_view key, std::string_view text) {
    // Built once, at the first call. `std::less<>` lets `find` take the `string_view` without
    // making a string of it.
    static const std::map<std::string, std::function<void(const Json&)>, std::less<>> records{
        {DeviceCacher::DEVICE_DATA, Strictly<DeviceData>(CheckDevice)},
        {DeviceCacher::FLOW_DATA, Strictly<FlowData>([](const FlowData& data) {
             CheckPosition(data, FlowData::MIN_CHAPTER_INGAME, FlowData::MAX_CHAPTER_INGAME);
         })},
        {DeviceCacher::FLOW_DATA_DLC, Strictly<FlowData>([](const FlowData& data) {
             CheckPosition(data, FlowData::MIN_CHAPTER_DLC, FlowData::MAX_CHAPTER_DLC);
         })},
        {DeviceCacher::PIGMENT_DATA, Strictly<PigmentData>()},
        {DeviceCacher::PIGMENT_DATA_DLC, Strictly<PigmentData>()},
        {DeviceCacher::GAME_DATA, Strictly<GameData>([](const GameData& data) {
             CheckPainting(data.MainPaintCache);
             CheckPainting(data.RepairPaintCache);
         })},
        {DeviceCacher::GAME_DATA_DLC, Strictly<GameDataDLC>([](const GameDataDLC& data) {
             Require(data.StreetSwitchSceneCount >= -1, "the count of street scenes");
         })},
        {DeviceCacher::ANALYTIC_DATA, Strictly<AnalyticData>()},
        {DeviceCacher::HINT_DATA, Strictly<HintData>()},
        {DeviceCacher::RECORD_DATA, Strictly<RecordData>()},
        {DeviceCacher::CN_DATA, Strictly<CNData>()},
    };
    const auto found = records.find(key);
    // An unknown key is not damage by itself. Its text is left unread, and the caller decides.
    if (found == records.end()) {
        return false;
    }
    try {
        found->second(Json::Parse(Base64::Decode(text)));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the record \"{}\" is damaged: {}", key, error.what()));
    }
    return true;
}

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

// A mode other than `DLC` starts at chapter 1, `Unknown` included.
FlowData::FlowData(FlowMode mode)
    : Chapter(static_cast<Marlo::Chapter>(mode == FlowMode::DLC ? MIN_CHAPTER_DLC : MIN_CHAPTER_INGAME)) {}

// Passed groups do not count: chapter 1, step 1 is a new game of the main story even with groups
// passed. Outside the two stories the answer is true whatever the position.
bool FlowData::IsNewGame(FlowMode mode) const {
    const bool isStory = mode == FlowMode::Ingame || mode == FlowMode::DLC;
    return !isStory || (Chapter == FlowData(mode).Chapter && Step == DEFAULT_STEP);
}

void FlowData::Reflect(TypeBuilder<FlowData>& type) {
    type.Field("Chapter", &FlowData::Chapter).Field("Step", &FlowData::Step).Field("PassGroups", &FlowData::PassGroups);
}

// The null test must come first, since applying a null member pointer is undefined.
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

// Replaces the dictionary rather than adding to it. Keys and states pair up by index: of 3 keys
// with 2 states, the third key is dropped. A key listed twice keeps its later state.
void StreetNPCDataDLC::ReadJson(const Json& json, Reader& reader) {
    StreetLists lists;
    ReadValue(lists, json, reader);
    NPCDataDictionary.clear();
    for (std::size_t i = 0; i < std::min(lists.NPCKeys.size(), lists.NPCStates.size()); ++i) {
        NPCDataDictionary[lists.NPCKeys[i]] = lists.NPCStates[i];
    }
}

// The map is walked in key order, so equal dictionaries give their lists in the same order,
// whatever order they were filled in.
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

// Points into this record, so the pointer lasts no longer than the record does. Chapter 4 gives
// index 3, `Chapter4Time`. Chapters 7 to 10 would run past the six entries, so the range must be
// tested before the index is used.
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
