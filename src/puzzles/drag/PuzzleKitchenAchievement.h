#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// Awards an achievement once enough time has been counted. The count is never put back.
class PuzzleKitchenAchievement : public Component {
public:
    void StartTimeCount();
    void PauseTimeCount() { m_timeCounting = false; }
    void ResumeTimeCount() { m_timeCounting = true; }
    void EndTimeCount();

    static void Reflect(TypeBuilder<PuzzleKitchenAchievement>& type);

protected:
    void OnDestroy() override { EndTimeCount(); }

private:
    void InternalUpdate();

    float m_getAchievementTime = 10;  ///< Seconds.
    std::string m_achievementKey;
    bool m_timeCounting = false;
    float m_timeCount = 0;
    bool m_achievementTriggered = false;
};

}  // namespace Marlo::Puzzles
