/*
 * Registers the edition switches and the developer shortcuts as assets and names their fields for
 * reflection. The shortcuts also check their start flow once they are loaded.
 */
#include "services/settings/DebuggerSetting.h"

#include <charconv>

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

void DebuggerSetting::OnLoaded() {
    int id = 0;
    const char* end = DebugGameFlowId.data() + DebugGameFlowId.size();
    // Reading stops without an error at the first character that is no digit, so "20301x" gives
    // 20301 with `stop` one short of `end`.
    const auto [stop, error] = std::from_chars(DebugGameFlowId.data(), end, id);
    // An empty text passes, although `from_chars` reports an error for it. Any other text must be
    // a positive int as a whole: "20301x" fails on `stop`, "0" and "-5" on the value, and " 20301"
    // or a number too large for an int on the error.
    if (!DebugGameFlowId.empty() && (error != std::errc() || stop != end || id <= 0)) {
        // Read as a problem of the value, as a misspelt boolean is.
        throw JsonError(
            fmt::format("DebugGameFlowId: expected a flow's number, as 20301, not \"{}\"", DebugGameFlowId));
    }
}

}  // namespace Marlo::Settings
