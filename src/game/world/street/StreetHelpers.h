#pragma once

#include <string>

#include "game/SpriteFades.h"
#include "game/npc/Stare.h"

namespace Marlo::Panoramics {

/// The meter that a stare node switches on and reads.
class StreetNPCStare : public StareMeter {};

/// A figure that fades, with its lights, for as long as it is stared at.
class StreetNPCStareTarget : public Component {
public:
    SpriteFades::Sprites EnviromentLights;

    void SetAlpha(float alpha);

    static void Reflect(TypeBuilder<StreetNPCStareTarget>& type);

protected:
    void OnCreate() override;

private:
    SpriteFades::Sprites m_npcRenderers;
};

/// Lets a graph keep the back key from asking the way home.
class StreetBackcontrollerLock : public Component {
public:
    void Lock();
    void Unlock();

    static void Reflect(TypeBuilder<StreetBackcontrollerLock>& type);

protected:
    void OnDestroy() override;

private:
    bool m_isLock = false;
};

/// An achievement for meeting a phantom often enough in one visit.
class CafeStreetPhantomAchievement : public Component {
public:
    static constexpr int FINISHED_FLAG = -1;

    std::string AchievementKey;
    int RequiredCount = 8;
    int CurrentCount = 0;

    void OnPhantomTrigger();

    static void Reflect(TypeBuilder<CafeStreetPhantomAchievement>& type);
};

}  // namespace Marlo::Panoramics
