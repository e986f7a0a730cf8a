/*
 * Holds a record for each row of the setting, all unset at first, and looks them up by key with a
 * linear search.
 */
#include "platform/achievements/DummyAchievementReciever.h"

namespace Marlo::Achievement {

DummyAchievementReciever::DummyAchievementReciever(const AchievementSetting& setting) {
    for (const AchievementInfo& info : setting.Infos) {
        m_achiementRecords.push_back({.Key = info.Key});
    }
}

bool DummyAchievementReciever::Set(const std::string& key) {
    Log::Info("Set achievement : {}", key);
    const auto record = std::ranges::find(m_achiementRecords, key, &DummyRecord::Key);
    const bool isFound = record != m_achiementRecords.end();
    if (isFound) {
        record->IsGet = true;
    }
    // Logged for an unknown key too, when nothing has changed.
    Peek();
    return isFound;
}

bool DummyAchievementReciever::Reset() {
    for (DummyRecord& record : m_achiementRecords) {
        record.IsGet = false;
    }
    return true;
}

// The result tells whether the key is known, and `isTrigger` whether it was set. A known key that
// was not set gives true with `isTrigger` false.
bool DummyAchievementReciever::Get(const std::string& key, bool& isTrigger) const {
    const auto record = std::ranges::find(m_achiementRecords, key, &DummyRecord::Key);
    const bool isFound = record != m_achiementRecords.end();
    // `isFound` comes first because `record` may be the end iterator.
    isTrigger = isFound && record->IsGet;
    return isFound;
}

void DummyAchievementReciever::Peek() const {
    std::string table;
    for (const DummyRecord& record : m_achiementRecords) {
        table += fmt::format("{} : {}\n", record.Key, record.IsGet ? "True" : "False");
    }
    Log::Info("Current Achievements : {}", table);
}

}  // namespace Marlo::Achievement
