/*
 * Gives the game its saved state through free functions over two kinds of record. The branches,
 * game data and analytics live in one Memory service: changes are made there first, and reach the
 * save file only while IsRecord() is true. Device, puzzle, hint and CN records are not held here;
 * they are fetched from FileBaseDeviceCache for each call and written back whether or not the run
 * is recorded. Init sets the recording flag, on which the later saves depend.
 */
#include "services/save/DeviceCacher.h"

#include "framework/extensions/ListExtensions.h"
#include "services/capture/DynamicTexture.h"
#include "services/save/FileBaseDeviceCache.h"
#include "services/save/SaveStore.h"

namespace Marlo::Common::DeviceCacher {
namespace {

template <class Record>
Record Stored(const char* key) {
    // The result is the caller's own copy, so a change to it is lost unless it is handed to Set.
    return FileBaseDeviceCache::Get(key, Record());
}

/// Changes one field of a record that lives in the save file alone.
template <class Record, class T>
void Change(const char* key, T Record::*field, std::type_identity_t<T> value) {
    // The whole record is read and written back, so that its other fields keep their values.
    Record record = Stored<Record>(key);
    record.*field = std::move(value);
    FileBaseDeviceCache::Set(key, record);
}

template <class Record>
void SaveIfRecording(const char* key, const Record& record) {
    if (IsRecord()) {
        FileBaseDeviceCache::Set(key, record);
    }
}

// Constructing this already reads the stored records, before Init has said whether the run is
// recorded. Init(false) therefore has to replace them with new ones.
struct Memory {
    bool isRecord = true;
    BranchData ingame{FlowMode::Ingame, FLOW_DATA, PIGMENT_DATA};
    BranchData dlc{FlowMode::DLC, FLOW_DATA_DLC, PIGMENT_DATA_DLC};
    Common::GameData game = Stored<Common::GameData>(GAME_DATA);
    Common::GameDataDLC gameDLC = Stored<Common::GameDataDLC>(GAME_DATA_DLC);
    Common::AnalyticData analytic = Stored<Common::AnalyticData>(ANALYTIC_DATA);
};

Memory& InMemory() { return Runtime::Service<Memory>(); }

/// Or the room would show the half-done paintings of the last run.
void ForgetPaintedPictures() {
    std::error_code ignored;
    // With the error code, a folder that does not exist yet gives an empty loop instead of an
    // exception. A run that is not recorded leaves the pictures on disk.
    for (const auto& file : std::filesystem::directory_iterator(ExternalSavefileDirectory(), ignored)) {
        if (IsRecord() && file.path().string().ends_with(DynamicTexture::FILE_ENDING)) {
            std::filesystem::remove(file, ignored);
        }
    }
}

// Clears memory only; the callers follow it with SetGameData to write the empty record. A mode
// other than Ingame lands in the DLC branch, so callers must have ruled out modes without a story.
void ForgetGameData(FlowMode mode) {
    if (mode == FlowMode::Ingame) {
        GameData() = {};
        ForgetPaintedPictures();
    } else {
        GameDataDLC() = {};
    }
}

}  // namespace

Path ExternalSavefileDirectory() { return Files::DataFolder() / "Saves"; }

void Init(bool isRecord) {
    // The flag has to be set first, because SetGameData and ForgetPaintedPictures ask IsRecord().
    // With true, the records in memory are written back; with false, memory starts empty and the
    // file keeps what it had.
    InMemory().isRecord = isRecord;
    if (!isRecord) {
        AnalyticData() = {};
    }
    for (const FlowMode mode : {FlowMode::Ingame, FlowMode::DLC}) {
        if (!isRecord) {
            ForgetGameData(mode);
        }
        SetGameData(mode);
        GetBranchData(mode).Init(isRecord);
    }
}

bool IsRecord() { return InMemory().isRecord; }

BranchData& GetBranchData(FlowMode mode) {
    // Functions that go through here throw for a mode without a story, whereas SetGameData and
    // SavePassChapter just ignore it.
    if (mode != FlowMode::Ingame && mode != FlowMode::DLC) {
        throw std::invalid_argument("There is no story for the mode " + EnumName(mode));
    }
    return mode == FlowMode::Ingame ? InMemory().ingame : InMemory().dlc;
}

Chapter GetChapter(FlowMode mode) { return GetBranchData(mode).Chapter(); }

Chapter IngameChapter() { return GetChapter(FlowMode::Ingame); }

void ResetData(FlowMode mode) { ResetData(mode, FlowData(mode)); }

void ResetData(FlowMode mode, FlowData data) {
    // This comes first, since it throws for a mode without a story before any game data is
    // cleared.
    GetBranchData(mode).ResetData(std::move(data), IsRecord());
    ForgetGameData(mode);
    SetGameData(mode);
}

void ResetDamagedData(FlowMode mode) {
    // A reference into the branch, not a copy: the message has to be built before the reset below
    // overwrites the position. Unlike ResetData, this leaves the game data as it is.
    const FlowData& saved = GetBranchData(mode).FlowData;
    if (IsRecord()) {
        SaveStore::Get().KeepDamagedFile(
            fmt::format("{} has no chapter {} step {}", EnumName(mode), static_cast<int>(saved.Chapter), saved.Step));
    }
    GetBranchData(mode).ResetData(FlowData(mode), IsRecord());
}

void ResetAllDatas() {
    ResetData(FlowMode::Ingame);
    ResetData(FlowMode::DLC);
}

void SaveFlowData(FlowMode mode, FlowData data) { SaveFlowData(mode, std::move(data), IsRecord()); }

// Memory takes the new position in either case; isRecord decides only about the file, and lets a
// caller overrule the run's own setting.
void SaveFlowData(FlowMode mode, FlowData data, bool isRecord) {
    GetBranchData(mode).SaveFlowData(std::move(data), isRecord);
}

const PigmentData& GetPigmentData(FlowMode mode) { return GetBranchData(mode).PigmentData; }

void SavePigmentData(FlowMode mode, PigmentColor color, bool isEnd) {
    GetBranchData(mode).SavePigmentData(color, isEnd, IsRecord());
}

Common::GameData& GameData() { return InMemory().game; }

Common::GameDataDLC& GameDataDLC() { return InMemory().gameDLC; }

Common::AnalyticData& AnalyticData() { return InMemory().analytic; }

void SetGameData(FlowMode mode) {
    if (mode == FlowMode::Ingame) {
        SaveIngameData(GameData());
    } else if (mode == FlowMode::DLC) {
        SaveDLCData(GameDataDLC());
    }
}

void SaveIngameData(const Common::GameData& data) { SaveIfRecording(GAME_DATA, data); }

void SaveDLCData(const Common::GameDataDLC& data) { SaveIfRecording(GAME_DATA_DLC, data); }

void SaveAnalyticData(const Common::AnalyticData& data) { SaveIfRecording(ANALYTIC_DATA, data); }

void SaveMainPaintData(PaintingCompleteData data) {
    // The change goes into the shared record first, as the save writes that record whole.
    GameData().MainPaintCache = std::move(data);
    SaveIngameData(GameData());
}

void SaveRepairPaintData(PaintingCompleteData data) {
    GameData().RepairPaintCache = std::move(data);
    SaveIngameData(GameData());
}

void SaveMissingCatJigsawData(std::vector<std::string> data) {
    GameData().MissingCatJigsaw = std::move(data);
    SaveIngameData(GameData());
}

void SavePictureJigsawData(std::vector<std::string> data) {
    GameData().PictureJigsaw = std::move(data);
    SaveIngameData(GameData());
}

void SaveStreetStateDLC(StreetNPCDataDLC data) {
    GameDataDLC().StreetNPCDataDLC = std::move(data);
    SaveDLCData(GameDataDLC());
}

void SaveAnalyticChapterTime(Chapter chapter, float seconds) {
    // A chapter for which TimeOf gives null has no time to set, and the record is then saved
    // unchanged.
    if (float* time = AnalyticData().TimeOf(chapter)) {
        *time = seconds;
    }
    SaveAnalyticData(AnalyticData());
}

float GetAnalyticChapterTime(Chapter chapter) {
    const float* time = AnalyticData().TimeOf(chapter);
    // -1 marks a chapter without a time of its own, so that it differs from a stored 0.
    return time ? *time : -1;
}

Common::DeviceData DeviceData() { return Stored<Common::DeviceData>(DEVICE_DATA); }

// Does not ask IsRecord(), so settings such as the language are kept even from a run that is not
// recorded.
void SaveDeviceData(const Common::DeviceData& data) { FileBaseDeviceCache::Set(DEVICE_DATA, data); }

std::string Language() { return DeviceData().Language; }

void SaveLanguage(std::string language) { Change(DEVICE_DATA, &Common::DeviceData::Language, std::move(language)); }

bool IsMotion() { return DeviceData().IsMotion; }

void SaveMotion(bool isMotion) { Change(DEVICE_DATA, &Common::DeviceData::IsMotion, isMotion); }

bool IsTutorial() { return DeviceData().IsTutorial; }

void SaveTutorial(bool isShown) { Change(DEVICE_DATA, &Common::DeviceData::IsTutorial, isShown); }

bool IsTutorial360() { return DeviceData().IsTutorial360; }

void SaveTutorial360(bool isShown) { Change(DEVICE_DATA, &Common::DeviceData::IsTutorial360, isShown); }

void SavePassChapter(FlowMode mode, Chapter chapter, bool isOverride) {
    Log::Info("SavePassChapter: {}", EnumName(chapter));
    if (mode != FlowMode::Ingame && mode != FlowMode::DLC) {
        return;
    }
    Common::DeviceData data = DeviceData();
    Chapter& passed = mode == FlowMode::DLC ? data.PassChapterDLC : data.PassChapter;
    // Progress only grows unless it is overridden: with Ch3 stored, passing Ch2 again leaves Ch3,
    // while isOverride sets it back to Ch2. The reference points into the local copy, so the save
    // below is what makes it last.
    passed = isOverride ? chapter : std::max(passed, chapter);
    SaveDeviceData(data);
}

// Passing a chapter implies the earlier ones: with Ch3 stored, this is true for Ch2 and Ch3 and
// false for Ch4. It reads the first story's progress alone.
bool GetPassChapter(Chapter chapter) { return DeviceData().PassChapter >= chapter; }

bool IsPass(FlowMode mode) {
    // Each story counts as passed only when its stored chapter equals its last one; another mode
    // gives false.
    return (mode == FlowMode::Ingame && DeviceData().PassChapter == Chapter::Ch6) ||
           (mode == FlowMode::DLC && DeviceData().PassChapterDLC == Chapter::DLC4);
}

void SaveUnnecessaryPuzzle(const std::string& key) {
    RecordData record = Stored<RecordData>(RECORD_DATA);
    ExtensionMethods::TryAdd(record.UnnecessaryPuzzles, key);
    FileBaseDeviceCache::Set(RECORD_DATA, record);
}

void RemoveUnnecessaryPuzzle(const std::string& key) {
    RecordData record = Stored<RecordData>(RECORD_DATA);
    ExtensionMethods::TryRemove(record.UnnecessaryPuzzles, key);
    FileBaseDeviceCache::Set(RECORD_DATA, record);
}

bool IsPassUnnecessaryPuzzle(const std::string& key) { return std::ranges::count(GetUnnecessaryPuzzles(), key) > 0; }

std::vector<std::string> GetUnnecessaryPuzzles() { return Stored<RecordData>(RECORD_DATA).UnnecessaryPuzzles; }

void Editor_ResetRecordData() { FileBaseDeviceCache::Set(RECORD_DATA, RecordData()); }

bool IsHintPreRegistration() { return Stored<HintData>(HINT_DATA).IsHintPreRegistration; }

// Builds a new record instead of changing the stored one, so a further field in HintData would go
// back to its default here.
void SetHintPreRegistration(bool isHint) { SaveHintData({isHint}); }

void SaveHintData(const HintData& data) { FileBaseDeviceCache::Set(HINT_DATA, data); }

CNData GetCNData() { return Stored<CNData>(CN_DATA); }

void SaveCNData(const CNData& data) { FileBaseDeviceCache::Set(CN_DATA, data); }

// Goes through Change, so the rest of the stored CNData survives a new name; ClearCNData replaces
// the whole record.
void SaveCNDataLoginName(std::string name) { Change(CN_DATA, &CNData::LoginName, std::move(name)); }

void ClearCNData() { SaveCNData({}); }

bool IsFinalUser(const std::string& name) { return GetCNData().LoginName == name; }

}  // namespace Marlo::Common::DeviceCacher
