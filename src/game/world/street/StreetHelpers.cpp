/*
 * Gathers small components for the street: one fades a figure with its lights, one holds back the
 * back key, and one counts phantom meetings towards an achievement. They share no state, and
 * content drives them through the operations they reflect.
 */
#include "game/world/street/StreetHelpers.h"

#include "engine/render/SpriteRenderer.h"
#include "game/FindRefs.h"
#include "platform/achievements/AchievementManager.h"
#include "services/input/BackController.h"
#include "services/tween/UIHepler.h"

namespace Marlo::Panoramics {

REGISTER_TYPE(StreetNPCStare, StareMeter);
REGISTER_TYPE(StreetNPCStareTarget, Component);

// Collected once, so sprites added to the figure afterwards are not faded.
void StreetNPCStareTarget::OnCreate() { m_npcRenderers = FindRefs<SpriteRenderer>(Owner()); }

void StreetNPCStareTarget::SetAlpha(float alpha) {
    UIHepler::SetSpriteRendererAlpha(EnviromentLights, alpha, false);
    UIHepler::SetSpriteRendererAlpha(m_npcRenderers, alpha, false);
}

void StreetNPCStareTarget::Reflect(TypeBuilder<StreetNPCStareTarget>& type) {
    type.Field("EnviromentLights", &StreetNPCStareTarget::EnviromentLights)
        .Operation("SetAlpha", &StreetNPCStareTarget::SetAlpha);
}

REGISTER_TYPE(StreetBackcontrollerLock, Component);

void StreetBackcontrollerLock::Lock() {
    // Remembers that this component holds a registration, which OnDestroy has to give back.
    m_isLock = true;
    BackController::Register(BackPriority::Cinema);
}

void StreetBackcontrollerLock::Unlock() {
    m_isLock = false;
    BackController::Unregister(BackPriority::Cinema);
}

void StreetBackcontrollerLock::OnDestroy() {
    // Without this, destroying the object while locked would leave the Cinema entry registered.
    // The flag keeps it from unregistering an entry that it did not make.
    if (m_isLock) {
        Unlock();
    }
}

void StreetBackcontrollerLock::Reflect(TypeBuilder<StreetBackcontrollerLock>& type) {
    type.Operation("Lock", &StreetBackcontrollerLock::Lock).Operation("Unlock", &StreetBackcontrollerLock::Unlock);
}

REGISTER_TYPE(CafeStreetPhantomAchievement, Component);

void CafeStreetPhantomAchievement::OnPhantomTrigger() {
    // The flag is tested before counting, as -1 would otherwise rise to 0 and the count would
    // begin anew. With a RequiredCount of 8, the eighth call sets the achievement and later calls
    // do nothing.
    if (CurrentCount != FINISHED_FLAG && ++CurrentCount >= RequiredCount) {
        CurrentCount = FINISHED_FLAG;
        AchievementManager::Set(AchievementKey);
    }
}

void CafeStreetPhantomAchievement::Reflect(TypeBuilder<CafeStreetPhantomAchievement>& type) {
    type.Field("AchievementKey", &CafeStreetPhantomAchievement::AchievementKey)
        .Field("RequiredCount", &CafeStreetPhantomAchievement::RequiredCount)
        .Field("CurrentCount", &CafeStreetPhantomAchievement::CurrentCount)
        .Operation("OnPhantomTrigger", &CafeStreetPhantomAchievement::OnPhantomTrigger);
}

}  // namespace Marlo::Panoramics
