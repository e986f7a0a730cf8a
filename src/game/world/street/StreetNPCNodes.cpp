/*
 * Registers the node types of a passer-by's graph, lists their fields for reflection, and holds
 * the logic that is not inline: the achievement count and the lookup by id. StreetNPC tells the
 * nodes apart by dynamic type and asks GetNextNode for the way on. What a node remembers while the
 * graph runs, such as the stare time, is not among the listed fields.
 */
#include "game/world/street/StreetNPCNodes.h"

#include <algorithm>

#include "platform/achievements/AchievementManager.h"
#include "platform/achievements/AchievementSetting.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/SettingManager.h"

namespace Marlo::Panoramics {

REGISTER_TYPE(StreetNPCNodeBase, Object);
REGISTER_TYPE(StreetNPCLinearNode, StreetNPCNodeBase);
REGISTER_TYPE(StreetNPCOnStartNode, StreetNPCLinearNode);
REGISTER_TYPE(StreetNPCClickNode, StreetNPCLinearNode);
REGISTER_TYPE(StreetNPCStareNode, StreetNPCNodeBase);
REGISTER_TYPE(StreetNPCPerformNode, StreetNPCLinearNode);
REGISTER_TYPE(StreetNPCActionEventNode, StreetNPCLinearNode);
REGISTER_TYPE(StreetNPCVellixEventNode, StreetNPCLinearNode);
REGISTER_TYPE(StreetNPCSwitchSceneAchievementCountNode, StreetNPCLinearNode);
REGISTER_TYPE(StreetNPCHolder, Asset);

void StreetNPCNodeBase::Reflect(TypeBuilder<StreetNPCNodeBase>& type) {
    type.Field("UniqueId", &StreetNPCNodeBase::UniqueId).Field("IsSavable", &StreetNPCNodeBase::IsSavable);
}

void StreetNPCLinearNode::Reflect(TypeBuilder<StreetNPCLinearNode>& type) {
    type.Field("Next", &StreetNPCLinearNode::Next);
}

// Next is listed by the linear base. The created flag is left out, as StreetNPC sets it on each
// entry before asking for the next node.
void StreetNPCOnStartNode::Reflect(TypeBuilder<StreetNPCOnStartNode>& type) {
    type.Field("Current", &StreetNPCOnStartNode::Current);
}

void StreetNPCStareNode::Reflect(TypeBuilder<StreetNPCStareNode>& type) {
    type.Field("TargetStareTime", &StreetNPCStareNode::TargetStareTime)
        .Field("StareNPCKey", &StreetNPCStareNode::StareNPCKey)
        .Field("Exceed", &StreetNPCStareNode::Exceed)
        .Field("Interrupted", &StreetNPCStareNode::Interrupted);
}

void StreetNPCPerformNode::Reflect(TypeBuilder<StreetNPCPerformNode>& type) {
    type.Field("PerformObjectKey", &StreetNPCPerformNode::PerformObjectKey);
}

void StreetNPCActionEventNode::Reflect(TypeBuilder<StreetNPCActionEventNode>& type) {
    type.Field("Type", &StreetNPCActionEventNode::Type)
        .Field("ValueKey", &StreetNPCActionEventNode::ValueKey)
        .Field("TransitStateDelay", &StreetNPCActionEventNode::TransitStateDelay);
}

void StreetNPCVellixEventNode::Reflect(TypeBuilder<StreetNPCVellixEventNode>& type) {
    type.Field("VellixEventKey", &StreetNPCVellixEventNode::VellixEventKey);
}

// Each call counts, so it must not be used just to peek at the graph. StreetNPC calls it once when
// it passes through the node, and also when it looks for a savable node and has to skip this one.
StreetNPCNodeBase* StreetNPCSwitchSceneAchievementCountNode::GetNextNode() {
    AddAchievementCounter();
    return Next;
}

void StreetNPCSwitchSceneAchievementCountNode::AddAchievementCounter() {
    // A reference into the cached game data, so the changes below are made there directly.
    int& count = DeviceCacher::GameDataDLC().StreetSwitchSceneCount;
    const AchievementSetting& setting = SettingManager::I().AchievementSetting();
    // The flag is tested before the increment, which would otherwise turn -1 into 0 and start the
    // count afresh. With a target of 5, a count of 4 becomes 5 and then -1, and the achievement is
    // set; later calls change nothing.
    if (count != FINISHED_FLAG && ++count >= setting.StreetSwitchSceneTargetCount) {
        count = FINISHED_FLAG;
        AchievementManager::Set(setting.StreetSwitchSceneKey);
    }
}

// Gives null for an unknown id, and the first match if an id occurs twice. The search dereferences
// the entries it passes, so none may be null. The holder keeps ownership of the node.
StreetNPCNodeBase* StreetNPCHolder::GetNodeById(int id) const {
    const auto found = std::ranges::find(Nodes, id, &StreetNPCNodeBase::UniqueId);
    return found == Nodes.end() ? nullptr : found->get();
}

void StreetNPCHolder::Reflect(TypeBuilder<StreetNPCHolder>& type) {
    type.Field("Nodes", &StreetNPCHolder::Nodes).Field("StartNode", &StreetNPCHolder::StartNode);
}

}  // namespace Marlo::Panoramics
