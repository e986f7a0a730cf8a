/*
 * Adds up frame time while counting is on and awards one achievement when the total passes a
 * limit. Starting registers the update and ending removes it, while pausing and resuming only flip
 * the flag that the update reads. Resuming therefore counts nothing unless the update is still
 * registered.
 */
#include "puzzles/drag/PuzzleKitchenAchievement.h"

#include "platform/achievements/AchievementManager.h"
#include "services/events/UpdateManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleKitchenAchievement, Component);

void PuzzleKitchenAchievement::StartTimeCount() {
    EndTimeCount();  // Registered twice, it would count at double speed.
    // Must follow EndTimeCount, which clears the flag.
    m_timeCounting = true;
    UpdateManager::RegisterUpdate({this, &PuzzleKitchenAchievement::InternalUpdate});
}

void PuzzleKitchenAchievement::EndTimeCount() {
    m_timeCounting = false;
    UpdateManager::UnregisterUpdate({this, &PuzzleKitchenAchievement::InternalUpdate});
}

void PuzzleKitchenAchievement::InternalUpdate() {
    if (!m_timeCounting) {
        return;
    }
    m_timeCount += Time::Delta();
    // The total survives an end and a new start: with a limit of 10, runs of 6 and 5 seconds reach
    // 11 and award it. The exchange comes second, so the flag is set only once the limit is
    // passed.
    if (m_timeCount > m_getAchievementTime && !std::exchange(m_achievementTriggered, true)) {
        AchievementManager::Set(m_achievementKey);
    }
}

void PuzzleKitchenAchievement::Reflect(TypeBuilder<PuzzleKitchenAchievement>& type) {
    type.Field("m_getAchievementTime", &PuzzleKitchenAchievement::m_getAchievementTime)
        .Field("m_achievementKey", &PuzzleKitchenAchievement::m_achievementKey)
        .Operation("StartTimeCount", &PuzzleKitchenAchievement::StartTimeCount)
        .Operation("PauseTimeCount", &PuzzleKitchenAchievement::PauseTimeCount)
        .Operation("ResumeTimeCount", &PuzzleKitchenAchievement::ResumeTimeCount)
        .Operation("EndTimeCount", &PuzzleKitchenAchievement::EndTimeCount);
}

}  // namespace Marlo::Puzzles
