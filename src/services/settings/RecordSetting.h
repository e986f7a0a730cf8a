#pragma once

#include "services/Chapter.h"

namespace Marlo::Settings {

enum class RecordType {
    Unknown = 0,
    MainPaint = 1,
    RepairPaint = 2,
    MissingCatJigsaw = 3,
    PictureJigsaw = 4,
    StreetNPC = 20,
    SketchBakery = 21,
    SketchOldWall = 22,
    SketchSapling = 23,
    Cat_Feeding_02 = 24,
    Cat_Feeding_03 = 25,
};
REFLECT_ENUM(RecordType, Unknown, MainPaint, RepairPaint, MissingCatJigsaw, PictureJigsaw, StreetNPC, SketchBakery,
             SketchOldWall, SketchSapling, Cat_Feeding_02, Cat_Feeding_03)

enum class RecordClearMode { None, SavefileDirectory, UnnecessaryPuzzle, DLC_StreetNPCData };
REFLECT_ENUM(RecordClearMode, None, SavefileDirectory, UnnecessaryPuzzle, DLC_StreetNPCData)

/// In which stretch of a story one kind of saved record matters.
struct RecordGameFlowData {
    RecordType Type = RecordType::Unknown;
    FlowMode Mode = FlowMode::Unknown;
    int Start = 0;  ///< Flow ids.
    int End = 0;
    std::string PuzzleKey;
    RecordClearMode ClearMode = RecordClearMode::None;

    static void Reflect(TypeBuilder<RecordGameFlowData>& type);
};

class RecordSetting : public Asset {
public:
    std::vector<RecordGameFlowData> Infos;

    /// The first row of that type, if there is one.
    const RecordGameFlowData* GetInfo(RecordType type) const;
    static void Reflect(TypeBuilder<RecordSetting>& type);
};

}  // namespace Marlo::Settings
