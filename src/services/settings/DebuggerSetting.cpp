#include "services/settings/DebuggerSetting.h"

namespace Marlo::Settings {

REGISTER_TYPE(BuildSetting, Asset);
REGISTER_TYPE(DebuggerSetting, Asset);

void BuildSetting::Reflect(TypeBuilder<BuildSetting>& type) {
    type.Field("Environment", &BuildSetting::Environment)
        .Field("IsDaskel", &BuildSetting::IsDaskel)
        .Field("VersionText", &BuildSetting::VersionText)
        .Field("IsShowDebugUI", &BuildSetting::IsShowDebugUI)
        .Field("IsAchievement", &BuildSetting::IsAchievement)
        .Field("IsShowDLC", &BuildSetting::IsShowDLC);
}

void DebuggerSetting::Reflect(TypeBuilder<DebuggerSetting>& type) {
    type.Field("IsShowLogo", &DebuggerSetting::IsShowLogo)
        .Field("IsShowMenu", &DebuggerSetting::IsShowMenu)
        .Field("Mode", &DebuggerSetting::Mode)
        .Field("IsRecordPlayerData", &DebuggerSetting::IsRecordPlayerData)
        .Field("IsShowGameFlowList", &DebuggerSetting::IsShowGameFlowList)
        .Field("DebugGameFlowId", &DebuggerSetting::DebugGameFlowId)
        .Field("IsShowLogReport", &DebuggerSetting::IsShowLogReport)
        .Field("IsUsingDebuggerSetting", &DebuggerSetting::IsUsingDebuggerSetting)
        .Field("BuildSetting", &DebuggerSetting::BuildSetting);
}

}  // namespace Marlo::Settings
