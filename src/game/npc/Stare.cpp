/*
 * Adds up how long the camera rests on a figure and sets an achievement when that is long enough;
 * the quest runs the base update first, so it tests this frame's time.
 */
#include "game/npc/Stare.h"

#include "game/Main.h"
#include "platform/achievements/AchievementManager.h"
#include "services/camera/CameraController.h"

namespace Marlo::NPCs {

REGISTER_TYPE(StareMeter, Component);

void StareMeter::OnUpdate() {
    const bool isStaring =
        m_targetNPC && Main::IsStarted() && CameraController::I()->AngleTo(*m_targetNPC) <= m_thresholdAngle;
    // A single frame off the figure drops the sum to 0.
    m_currentStareTime = isStaring ? m_currentStareTime + Time::Delta() : 0;
}

void StareMeter::Reflect(TypeBuilder<StareMeter>& type) {
    type.Field("m_targetNPC", &StareMeter::m_targetNPC).Field("m_thresholdAngle", &StareMeter::m_thresholdAngle);
}

REGISTER_TYPE(NPCStareQuest, StareMeter);

void NPCStareQuest::OnUpdate() {
    StareMeter::OnUpdate();
    // An empty key switches the quest off, and the flag limits it to one report per component.
    if (!m_triggerStareQuest.empty() && CurrentStareTime() >= m_targetStareTime && !m_isAchievementSet) {
        m_isAchievementSet = true;
        AchievementManager::Set(m_triggerStareQuest);
    }
}

void NPCStareQuest::Reflect(TypeBuilder<NPCStareQuest>& type) {
    type.Field("m_triggerStareQuest", &NPCStareQuest::m_triggerStareQuest)
        .Field("m_targetStareTime", &NPCStareQuest::m_targetStareTime);
}

}  // namespace Marlo::NPCs
