#pragma once

#include <memory>

#include "framework/FiniteState.h"
#include "game/npc/NPCHandler.h"
#include "game/world/street/StreetNPCBlackboard.h"
#include "game/world/street/StreetNPCNodes.h"

namespace Marlo::Panoramics {

/// A passer-by, who walks a graph one node a frame at most. A tap is held until a click node takes it.
class StreetNPC : public NPCHandler {
public:
    static constexpr int kAvoidInfiniteLoop = 100;

    bool IsReset = true;  ///< False: it resumes where it was when its scene was unloaded.
    std::shared_ptr<StreetNPCHolder> Holder;
    StreetNPCBlackboard Blackboard;
    Ref<StreetNPCNodeBase> Current;

    void OnClick() override;
    HoverObjectType GetHoverType(SceneObject* hovered) const override;

    static void Reflect(TypeBuilder<StreetNPC>& type);

protected:
    void OnCreate() override;
    void OnStart() override { m_onStartFlag = true; }
    void OnUpdate() override { TickFSM(); }
    void OnDestroy() override;

private:
    void TickFSM();
    void Enter(StreetNPCNodeBase& node);
    void TickStare(StreetNPCStareNode& node);
    void TransitTo(StreetNPCNodeBase* node);
    StreetNPCNodeBase* FindSavedNode() const;
    void SaveNPCState();

    FiniteState<StreetNPCNodeBase*> m_fsm;
    bool m_onStartFlag = false;
    bool m_isClicked = false;
};

}  // namespace Marlo::Panoramics
