#pragma once

#include "services/Chapter.h"

namespace Marlo::Settings {

enum class BuildEnvironment { Release, Test, Develop, Demo, China };
REFLECT_ENUM(BuildEnvironment, Release, Test, Develop, Demo, China)

/// Which edition this is, and its feature switches.
class BuildSetting : public Asset {
public:
    BuildEnvironment Environment = BuildEnvironment::Develop;
    bool IsDaskel = true;
    std::string VersionText;  ///< The menu shows it after the version.
    bool IsShowDebugUI = false;
    bool IsAchievement = false;
    bool IsShowDLC = true;

    static void Reflect(TypeBuilder<BuildSetting>& type);
};

/// Shortcuts for developers. They count only with `IsUsingDebuggerSetting`, in the Develop environment.
class DebuggerSetting : public Asset {
public:
    bool IsShowLogo = true;  ///< With the logo come the account flow and the opening.
    bool IsShowMenu = true;
    FlowMode Mode = FlowMode::Ingame;
    bool IsRecordPlayerData = true;
    bool IsShowGameFlowList = false;
    std::string DebugGameFlowId;  ///< Where a start without recording begins: empty, or a flow's number.
    bool IsShowLogReport = false;
    bool IsUsingDebuggerSetting = false;
    std::shared_ptr<Settings::BuildSetting> BuildSetting;

    static void Reflect(TypeBuilder<DebuggerSetting>& type);
    /// Refuses a flow id that is no number, so that a start at it cannot fail later.
    void OnLoaded() override;
};

}  // namespace Marlo::Settings
