#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "services/events/ActionEvent.h"

// The graph of a passer-by. `StreetNPC` runs it, and the keys here are those of its blackboard.
namespace Marlo::Panoramics {

class StreetNPCNodeBase : public Object {
public:
    int UniqueId = 0;       ///< What the save file knows it by.
    bool IsSavable = true;  ///< Whether the NPC may resume here.

    virtual StreetNPCNodeBase* GetNextNode() = 0;

    static void Reflect(TypeBuilder<StreetNPCNodeBase>& type);
};

/// A node that is always followed by the same one.
class StreetNPCLinearNode : public StreetNPCNodeBase {
public:
    Ref<StreetNPCNodeBase> Next;

    StreetNPCNodeBase* GetNextNode() override { return Next; }

    static void Reflect(TypeBuilder<StreetNPCLinearNode>& type);
};

/// Leads to `Next` the first time after the scene has loaded, and to `Current` from then on.
class StreetNPCOnStartNode : public StreetNPCLinearNode {
public:
    Ref<StreetNPCNodeBase> Current;

    void UpdateCreateFlag(bool isJustCreated) { m_createdFlag = isJustCreated; }
    StreetNPCNodeBase* GetNextNode() override { return m_createdFlag ? Next : Current; }

    static void Reflect(TypeBuilder<StreetNPCOnStartNode>& type);

private:
    bool m_createdFlag = false;
};

/// Waits for a tap.
class StreetNPCClickNode : public StreetNPCLinearNode {};

/// Waits until the player has looked long enough, or taps.
class StreetNPCStareNode : public StreetNPCNodeBase {
public:
    float TargetStareTime = 0;
    std::string StareNPCKey;
    Ref<StreetNPCNodeBase> Exceed;
    Ref<StreetNPCNodeBase> Interrupted;

    void SetStaringTime(float seconds) { m_staringTime = seconds; }
    bool IsExceeded() const { return m_staringTime >= TargetStareTime; }
    StreetNPCNodeBase* GetNextNode() override { return IsExceeded() ? Exceed : Interrupted; }

    static void Reflect(TypeBuilder<StreetNPCStareNode>& type);

private:
    float m_staringTime = 0;
};

/// Plays a presentation to its end.
class StreetNPCPerformNode : public StreetNPCLinearNode {
public:
    std::string PerformObjectKey;

    static void Reflect(TypeBuilder<StreetNPCPerformNode>& type);
};

class StreetNPCActionEventNode : public StreetNPCLinearNode {
public:
    ActionType Type = ActionType::Unknown;
    std::string ValueKey;
    float TransitStateDelay = 0;

    static void Reflect(TypeBuilder<StreetNPCActionEventNode>& type);
};

/// Calls what the scene has bound to a key.
class StreetNPCVellixEventNode : public StreetNPCLinearNode {
public:
    std::string VellixEventKey;

    static void Reflect(TypeBuilder<StreetNPCVellixEventNode>& type);
};

/// Counts towards an achievement whenever it is asked for its next node.
class StreetNPCSwitchSceneAchievementCountNode : public StreetNPCLinearNode {
public:
    static constexpr int FINISHED_FLAG = -1;

    StreetNPCNodeBase* GetNextNode() override;

private:
    static void AddAchievementCounter();
};

/// One graph. The NPCs that share it also share what its nodes remember.
class StreetNPCHolder : public Asset {
public:
    std::vector<std::unique_ptr<StreetNPCNodeBase>> Nodes;
    Ref<StreetNPCNodeBase> StartNode;

    StreetNPCNodeBase* GetNodeById(int id) const;

    static void Reflect(TypeBuilder<StreetNPCHolder>& type);
};

}  // namespace Marlo::Panoramics
