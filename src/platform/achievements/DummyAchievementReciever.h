#pragma once

#include "platform/achievements/AchievementSetting.h"
#include "platform/achievements/IAchievementReciever.h"

namespace Marlo::Achievement {

struct DummyRecord {
    bool IsGet = false;
    std::string Key;
};

/// Keeps achievements in memory and logs them, so every run starts with none.
class DummyAchievementReciever : public IAchievementReciever {
public:
    explicit DummyAchievementReciever(const AchievementSetting& setting);

    bool Set(const std::string& key) override;
    bool Reset() override;
    bool Get(const std::string& key, bool& isTrigger) const override;
    /// Logs the whole table.
    void Peek() const;

private:
    std::vector<DummyRecord> m_achiementRecords;
};

}  // namespace Marlo::Achievement
