/*
 * Registers the table of saved record kinds and finds a row in it by type.
 */
#include "services/settings/RecordSetting.h"

#include "framework/extensions/ListExtensions.h"

namespace Marlo::Settings {

REGISTER_TYPE(RecordSetting, Asset);

void RecordGameFlowData::Reflect(TypeBuilder<RecordGameFlowData>& type) {
    type.Field("Type", &RecordGameFlowData::Type)
        .Field("Mode", &RecordGameFlowData::Mode)
        .Field("Start", &RecordGameFlowData::Start)
        .Field("End", &RecordGameFlowData::End)
        .Field("PuzzleKey", &RecordGameFlowData::PuzzleKey)
        .Field("ClearMode", &RecordGameFlowData::ClearMode);
}

const RecordGameFlowData* RecordSetting::GetInfo(RecordType type) const {
    // Only the type is compared, so a caller must check `Mode`, `Start` and `End` itself. The
    // result is null without a match, and must not be kept across a change to `Infos`.
    return ExtensionMethods::Find(Infos, [type](const RecordGameFlowData& row) { return row.Type == type; });
}

void RecordSetting::Reflect(TypeBuilder<RecordSetting>& type) { type.Field("Infos", &RecordSetting::Infos); }

}  // namespace Marlo::Settings
