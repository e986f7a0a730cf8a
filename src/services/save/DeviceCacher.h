#pragma once

#include "services/save/BranchData.h"

/// The one way to the player's saved data.
///
/// The stories' records are kept in memory, and written only while recording is on. The device's records are read
/// from the save file at each call, and always written.
namespace Marlo::Common::DeviceCacher {

inline constexpr const char* DEVICE_DATA = "DeviceData";
inline constexpr const char* FLOW_DATA = "FlowData";
inline constexpr const char* FLOW_DATA_DLC = "FlowData_DLC";
inline constexpr const char* PIGMENT_DATA = "PigmentData";
inline constexpr const char* PIGMENT_DATA_DLC = "PigmentData_DLC";
inline constexpr const char* GAME_DATA = "GameData";
inline constexpr const char* GAME_DATA_DLC = "GameDataDLC";
inline constexpr const char* ANALYTIC_DATA = "AnalyticData";
inline constexpr const char* HINT_DATA = "HintData";
inline constexpr const char* RECORD_DATA = "RecordData";
inline constexpr const char* CN_DATA = "CNData";

/// Where painted pictures are kept.
Path ExternalSavefileDirectory();

/// Without recording, both stories start from their defaults and the saved ones are left alone.
void Init(bool isRecord);
bool IsRecord();

// Progress in the two stories.
BranchData& GetBranchData(FlowMode mode);
Chapter GetChapter(FlowMode mode);
Chapter IngameChapter();
/// Starts a story anew, at its beginning or at `data`, and forgets its half-done puzzles.
void ResetData(FlowMode mode);
void ResetData(FlowMode mode, FlowData data);
void ResetAllDatas();
/// For a saved step that the story does not have: keeps the save file aside as damaged and takes the story back to its
/// start, but keeps the painted pictures and half-done puzzles until the player starts it anew.
void ResetDamagedData(FlowMode mode);
void SaveFlowData(FlowMode mode, FlowData data);
/// `isRecord` alone decides whether it is written.
void SaveFlowData(FlowMode mode, FlowData data, bool isRecord);
const PigmentData& GetPigmentData(FlowMode mode);
void SavePigmentData(FlowMode mode, PigmentColor color, bool isEnd);

// The records in memory, and their writers.
Common::GameData& GameData();
Common::GameDataDLC& GameDataDLC();
Common::AnalyticData& AnalyticData();
/// Writes the story's game record as it is in memory.
void SetGameData(FlowMode mode);
void SaveIngameData(const Common::GameData& data);
void SaveDLCData(const Common::GameDataDLC& data);
void SaveAnalyticData(const Common::AnalyticData& data);
void SaveMainPaintData(PaintingCompleteData data);
void SaveRepairPaintData(PaintingCompleteData data);
void SaveMissingCatJigsawData(std::vector<std::string> data);
void SavePictureJigsawData(std::vector<std::string> data);
void SaveStreetStateDLC(StreetNPCDataDLC data);
void SaveAnalyticChapterTime(Chapter chapter, float seconds);
/// -1 outside the main story.
float GetAnalyticChapterTime(Chapter chapter);

// The device's settings.
Common::DeviceData DeviceData();
void SaveDeviceData(const Common::DeviceData& data);
std::string Language();
void SaveLanguage(std::string language);
bool IsMotion();
void SaveMotion(bool isMotion);
bool IsTutorial();
void SaveTutorial(bool isShown);
bool IsTutorial360();
void SaveTutorial360(bool isShown);
/// The passed chapter only rises, unless `isOverride`.
void SavePassChapter(FlowMode mode, Chapter chapter, bool isOverride = false);
/// Whether that chapter of the main story has been passed.
bool GetPassChapter(Chapter chapter);
/// Whether the whole story has been.
bool IsPass(FlowMode mode);

// Optional puzzles.
void SaveUnnecessaryPuzzle(const std::string& key);
void RemoveUnnecessaryPuzzle(const std::string& key);
bool IsPassUnnecessaryPuzzle(const std::string& key);
std::vector<std::string> GetUnnecessaryPuzzles();
void Editor_ResetRecordData();

// The gift page and the account.
bool IsHintPreRegistration();
void SetHintPreRegistration(bool isHint);
void SaveHintData(const HintData& data);
CNData GetCNData();
void SaveCNData(const CNData& data);
void SaveCNDataLoginName(std::string name);
void ClearCNData();
bool IsFinalUser(const std::string& name);

}  // namespace Marlo::Common::DeviceCacher
