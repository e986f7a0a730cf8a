/*
 * Lists the fields of the achievement asset and of its rows for the type registry.
 */
#include "platform/achievements/AchievementSetting.h"

namespace Marlo::Achievement {

REGISTER_TYPE(AchievementSetting, Asset);

// `IsCompleted` is listed with the rest although it is state of the run;
// `AchievementManager::LoadInfos` overwrites it from the receiver's records.
void AchievementInfo::Reflect(TypeBuilder<AchievementInfo>& type) {
    type.Field("Key", &AchievementInfo::Key)
        .Field("IsAutoCompleted", &AchievementInfo::IsAutoCompleted)
        .Field("Dependencies", &AchievementInfo::Dependencies)
        .Field("IsCompleted", &AchievementInfo::IsCompleted);
}

void AchievementSetting::Reflect(TypeBuilder<AchievementSetting>& type) {
    type.Field("Infos", &AchievementSetting::Infos)
        .Field("StreetSwitchSceneKey", &AchievementSetting::StreetSwitchSceneKey)
        .Field("StreetSwitchSceneTargetCount", &AchievementSetting::StreetSwitchSceneTargetCount);
}

}  // namespace Marlo::Achievement
