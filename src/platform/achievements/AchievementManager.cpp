/*
 * Keeps the completion state of the achievements in the setting's own rows and passes new
 * completions on to a receiver. `Init` has to run before `Set` can do more than warn, since it
 * takes the rows, makes the receiver and copies its records into them. Both `Set` and the
 * automatic rows end in `Complete`, which checks the dependencies again.
 */
#include "platform/achievements/AchievementManager.h"

#include "platform/achievements/DummyAchievementReciever.h"
#include "services/settings/SettingManager.h"

namespace Marlo::Achievement {
namespace {

constexpr const char* KEY_NOT_FOUND = "Achievement key not found, it should be a bug";

}

REGISTER_TYPE(AchievementManager, Component);

void AchievementManager::Init() { I()->LoadInfos(); }

void AchievementManager::Set(const std::string& key) {
    // Without achievements there is no manager, and a warning makes none.
    const auto manager = HasCreated() ? I() : nullptr;
    if (!manager || !manager->m_isInitd) {
        Log::Warning("Not enabled achievement");
    } else if (key.empty()) {
        Log::Warning("Set an achievement with nil key");
    } else {
        manager->Complete(key);
    }
}

void AchievementManager::LoadInfos() {
    m_isInitd = true;
    m_setting = &SettingManager::I().AchievementSetting();
    // A span over the setting's vector: marks land in the asset, and growing that vector later
    // could leave the span dangling.
    m_completeInfos = m_setting->Infos;
    m_reciever = std::make_unique<DummyAchievementReciever>(*m_setting);
    for (AchievementInfo& info : m_completeInfos) {
        bool isTrigger = false;
        info.IsCompleted = m_reciever->Get(info.Key, isTrigger) && isTrigger;
    }
    CheckDependencies();
}

void AchievementManager::Complete(const std::string& key) {
    AchievementInfo* info = Find(key);
    if (!info) {
        Log::Error(KEY_NOT_FOUND);
        return;
    }
    if (!info->IsCompleted) {
        m_reciever->Set(key);
        // Marked before the check below, so the nested check finds this row complete and does not
        // take it up again.
        SetInfoCompleted(*info);
    }
    CheckDependencies();
}

void AchievementManager::CheckDependencies() {
    for (const AchievementInfo& info : m_completeInfos) {
        // A second row with the same key would never be marked, and the check would recur for ever.
        if (info.IsAutoCompleted && !Find(info.Key)->IsCompleted && AreDependenciesComplete(info)) {
            // Re-enters this check. If B depends on A and C on B, completing A completes B here,
            // and B's own check completes C.
            Complete(info.Key);
        }
    }
}

bool AchievementManager::AreDependenciesComplete(const AchievementInfo& info) const {
    bool areComplete = true;
    for (const std::string& key : info.Dependencies) {
        const AchievementInfo* dependency = Find(key);
        if (!dependency) {
            throw std::runtime_error(KEY_NOT_FOUND);
        }
        // No early exit, so a missing key after an incomplete dependency still throws. An empty
        // list counts as complete.
        areComplete = areComplete && dependency->IsCompleted;
    }
    return areComplete;
}

AchievementInfo* AchievementManager::Find(const std::string& key) const {
    const auto found = std::ranges::find(m_completeInfos, key, &AchievementInfo::Key);
    return found != m_completeInfos.end() ? &*found : nullptr;
}

}  // namespace Marlo::Achievement
