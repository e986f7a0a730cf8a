#pragma once

#include "services/Marlo.h"

namespace Marlo::Achievement {

struct AchievementInfo {
    std::string Key;
    bool IsAutoCompleted = false;  ///< Completes by itself once all its dependencies have.
    std::vector<std::string> Dependencies;
    bool IsCompleted = false;  ///< State of the run.

    static void Reflect(TypeBuilder<AchievementInfo>& type);
};

class AchievementSetting : public Asset {
public:
    std::vector<AchievementInfo> Infos;
    std::string StreetSwitchSceneKey;       ///< The achievement for walking up and down the street.
    int StreetSwitchSceneTargetCount = 10;  ///< How many changes of scene it takes.

    static void Reflect(TypeBuilder<AchievementSetting>& type);
};

}  // namespace Marlo::Achievement
