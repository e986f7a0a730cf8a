#pragma once

#include <span>

#include "framework/singletons/MonoSingleton.h"
#include "platform/achievements/AchievementSetting.h"
#include "platform/achievements/IAchievementReciever.h"

namespace Marlo::Achievement {

/// Knows which achievements are complete, and completes the automatic ones when their turn comes.
/// `Init` and `Set` throw when an automatic achievement depends on a key that has no row.
class AchievementManager : public MonoSingleton<AchievementManager> {
public:
    static void Init();
    /// Completes an achievement. Before `Init` it only warns.
    static void Set(const std::string& key);
    /// Marks a row without telling the receiver.
    static void SetInfoCompleted(AchievementInfo& info) { info.IsCompleted = true; }

private:
    void LoadInfos();
    void Complete(const std::string& key);
    void CheckDependencies();
    bool AreDependenciesComplete(const AchievementInfo& info) const;
    AchievementInfo* Find(const std::string& key) const;

    Ref<AchievementSetting> m_setting;
    std::span<AchievementInfo> m_completeInfos;  ///< The setting's own rows.
    std::unique_ptr<IAchievementReciever> m_reciever;
    bool m_isInitd = false;
};

}  // namespace Marlo::Achievement
