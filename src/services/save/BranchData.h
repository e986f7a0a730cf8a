#pragma once

#include "services/save/SaveRecords.h"

namespace Marlo::Common {

/// One story's share of the save: its position and its pigment record. Nothing is read or written unless `isRecord`.
class BranchData {
public:
    /// Reads both records from the save file.
    BranchData(Marlo::FlowMode mode, std::string keyFlowData, std::string keyPigmentData);

    const Marlo::FlowMode FlowMode;
    const std::string KEY_FLOW_DATA;
    const std::string KEY_PIGMENT_DATA;
    Common::FlowData FlowData;
    Common::PigmentData PigmentData;

    Marlo::Chapter Chapter() const { return FlowData.Chapter; }
    /// The stored record, or else a new one.
    Common::FlowData GetFlowData(bool isRecord) const;
    Common::PigmentData GetPigmentData(bool isRecord) const;

    /// Takes the stored records, and writes them back.
    void Init(bool isRecord);
    /// Starts at `data`, with the cinemas of the earlier chapters' pigments counted as shown.
    void ResetData(Common::FlowData data, bool isRecord);
    void SaveFlowData(Common::FlowData data, bool isRecord);
    /// Only writes; the branch keeps its own record.
    void SavePigmentData(const Common::PigmentData& data, bool isRecord) const;
    void SavePigmentData(PigmentColor color, bool isEnd, bool isRecord);
    void SaveAllDatas(bool isRecord);
};

}  // namespace Marlo::Common
