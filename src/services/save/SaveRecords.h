#pragma once

#include <map>

#include "services/Chapter.h"
#include "services/save/PigmentColor.h"

// The records of the save file. The names and the order of their fields are its format.
namespace Marlo::Common {

/// The settings, and the progress that no new game resets.
struct DeviceData {
    std::string Language;  ///< Empty until one is chosen.
    bool IsMotion = false;
    float MusicVolume = 0.5f;
    float SoundVolume = 0.5f;
    float VoiceVolume = 0.5f;
    float AmbienceVolume = 0.5f;
    Chapter PassChapter = Chapter::Unknown;
    Chapter PassChapterDLC = Chapter::Unknown;
    bool IsTutorial = false;     ///< The painting tutorial was shown.
    bool IsTutorial360 = false;  ///< The look-around tutorial was shown.

    static void Reflect(TypeBuilder<DeviceData>& type);
};

/// The position in one story.
struct FlowData {
    static constexpr int MIN_CHAPTER_INGAME = 1;
    static constexpr int MAX_CHAPTER_INGAME = 6;
    static constexpr int MIN_CHAPTER_DLC = 7;
    static constexpr int MAX_CHAPTER_DLC = 10;
    static constexpr int DEFAULT_STEP = 1;

    Marlo::Chapter Chapter = Marlo::Chapter::Ch1;
    int Step = DEFAULT_STEP;
    std::vector<int> PassGroups;  ///< The full ids of the flows that are passed in this step.

    FlowData() = default;
    explicit FlowData(Marlo::Chapter chapter, int step = DEFAULT_STEP) : Chapter(chapter), Step(step) {}
    /// The start of that story.
    explicit FlowData(FlowMode mode);

    bool IsNewGame(FlowMode mode) const;
    static void Reflect(TypeBuilder<FlowData>& type);
};

/// Which pigments' cinemas have been shown.
struct PigmentData {
    bool YellowCinema = false;
    bool GreenCinema = false;
    bool RedCinema = false;
    bool BlueCinema = false;
    bool WhiteCinema = false;
    bool PurpleCinema = false;

    /// True for a colour that has no cinema.
    bool IsShowCinema(PigmentColor color) const;
    void SetCinema(PigmentColor color, bool isEnd);
    static void Reflect(TypeBuilder<PigmentData>& type);
};

struct PaintingCompleteData {
    std::vector<int> PreRenderCompleteness;  ///< For each region, 1 when it is finished.

    static void Reflect(TypeBuilder<PaintingCompleteData>& type);
};

/// The half-done puzzles of the main story.
struct GameData {
    PaintingCompleteData MainPaintCache;
    PaintingCompleteData RepairPaintCache;
    std::vector<std::string> MissingCatJigsaw;
    std::vector<std::string> PictureJigsaw;

    static void Reflect(TypeBuilder<GameData>& type);
};

/// Where each passer-by is in its graph. It is stored as the two lists "NPCKeys" and "NPCStates".
struct StreetNPCDataDLC {
    std::map<std::string, int> NPCDataDictionary;

    void ReadJson(const Json& json, Reader& reader);
    Json WriteJson(Writer& writer) const;
};

struct GameDataDLC {
    Common::StreetNPCDataDLC StreetNPCDataDLC;
    int StreetSwitchSceneCount = 0;  ///< -1 once the achievement that counts it is given.

    void ClearOneTimeDataDLC() { *this = {}; }
    static void Reflect(TypeBuilder<GameDataDLC>& type);
};

/// Seconds spent in each chapter of the main story.
struct AnalyticData {
    float Chapter1Time = 0;
    float Chapter2Time = 0;
    float Chapter3Time = 0;
    float Chapter4Time = 0;
    float Chapter5Time = 0;
    float Chapter6Time = 0;

    /// Null for any other chapter.
    float* TimeOf(Chapter chapter);
    static void Reflect(TypeBuilder<AnalyticData>& type);
};

struct HintData {
    bool IsHintPreRegistration = true;

    static void Reflect(TypeBuilder<HintData>& type);
};

struct RecordData {
    std::vector<std::string> UnnecessaryPuzzles;  ///< The optional puzzles that were passed.

    static void Reflect(TypeBuilder<RecordData>& type);
};

/// The account with the publisher.
struct CNData {
    std::string LoginName;
    bool IsAgreePolicy = false;
    bool RecordedRole = false;

    static void Reflect(TypeBuilder<CNData>& type);
};

/// Reads the stored text of the record under one of the game's keys wholly: its Base64, its JSON, each member known and
/// of its kind, and each value within its range. Throws for damage; false for a key that the game does not keep.
bool CheckStoredRecord(std::string_view key, std::string_view text);

}  // namespace Marlo::Common
