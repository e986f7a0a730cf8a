#pragma once

#include <string>

#include "services/Marlo.h"

namespace Marlo::NPCs {

/// Is told when another sprite takes over as an NPC's figure.
class IChangeTransformListener {
public:
    virtual ~IChangeTransformListener() = default;
    virtual void ChangeTransformTarget(Transform* target) = 0;
};

/// Measures, while it is enabled, for how long the camera has been on a figure without a break.
class StareMeter : public Component, public IChangeTransformListener {
public:
    float CurrentStareTime() const { return m_currentStareTime; }
    Transform* Target() const { return m_targetNPC; }
    void ChangeTransformTarget(Transform* target) override { m_targetNPC = target; }

    static void Reflect(TypeBuilder<StareMeter>& type);

protected:
    void OnUpdate() override;
    void OnDisable() override { m_currentStareTime = 0; }

private:
    Ref<Transform> m_targetNPC;
    float m_thresholdAngle = 60;  ///< Degrees off the line of sight that still count.
    float m_currentStareTime = 0;
};

/// An achievement for looking at a figure long enough.
class NPCStareQuest : public StareMeter {
public:
    static void Reflect(TypeBuilder<NPCStareQuest>& type);

protected:
    void OnUpdate() override;

private:
    std::string m_triggerStareQuest;  ///< The achievement's key.
    float m_targetStareTime = 0;
    bool m_isAchievementSet = false;
};

}  // namespace Marlo::NPCs
