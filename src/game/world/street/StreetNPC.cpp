/*
 * Drives one street NPC through its node graph. OnCreate picks the first node; after that each
 * update ticks the state machine and either polls the node (stare, click) or runs its effect once
 * on entry. The way on comes from GetNextNode of the node being left, so whatever that choice
 * depends on must be set before TransitTo is called. OnDestroy stores the node to resume at,
 * unless IsReset is set.
 */
#include "game/world/street/StreetNPC.h"

#include <stdexcept>
#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "game/npc/NPCManager.h"
#include "game/world/street/StreetHelpers.h"
#include "game/world/street/StreetNPCPerforms.h"
#include "services/save/DeviceCacher.h"

namespace Marlo::Panoramics {

namespace {

constexpr float MIN_VISIBLE_ALPHA = 0.01f;

}  // namespace

REGISTER_TYPE(StreetNPC, NPCHandler);

void StreetNPC::Reflect(TypeBuilder<StreetNPC>& type) {
    type.Field("IsReset", &StreetNPC::IsReset)
        .Field("Holder", &StreetNPC::Holder)
        .Field("Blackboard", &StreetNPC::Blackboard);
}

void StreetNPC::OnCreate() {
    NPCHandler::OnCreate();
    // Must precede any node's work, since blackboard lookups throw until it has run.
    Blackboard.Init();
    LookAtNPC = false;
    if (Holder) {
        // FindSavedNode gives null both for an NPC with no save and for a saved id that the graph
        // lacks; either way StartNode is used.
        StreetNPCNodeBase* saved = IsReset ? nullptr : FindSavedNode();
        TransitTo(saved ? saved : Holder->StartNode.Get());
    }
}

void StreetNPC::OnDestroy() {
    NPCHandler::OnDestroy();
    if (!IsReset) {
        SaveNPCState();
    }
}

void StreetNPC::OnClick() {
    m_isClicked = true;
    m_onClickPerform.Invoke();
}

HoverObjectType StreetNPC::GetHoverType(SceneObject* hovered) const {
    if (NPCHoverOverride != HoverObjectType::Unknown) {
        return NPCHoverOverride;
    }
    // The sprite may sit on a parent of the hovered object. One faded below 0.01 counts as absent,
    // so a faded-out figure gives Unknown.
    const auto* sprite = hovered ? hovered->GetComponentInParent<SpriteRenderer>() : nullptr;
    const bool isVisible = sprite && sprite->IsEnabled() && sprite->GetAlpha() >= MIN_VISIBLE_ALPHA;
    return isVisible ? HoverObjectType::LookNPC : HoverObjectType::Unknown;
}

void StreetNPC::TickFSM() {
    StreetNPCNodeBase* node = m_fsm.Tick();
    Current = node;
    if (auto* stare = dynamic_cast<StreetNPCStareNode*>(node)) {
        TickStare(*stare);
    } else if (dynamic_cast<StreetNPCClickNode*>(node)) {
        // The exchange clears the tap as it reads it, so one tap passes one click node. A tap made
        // during an earlier node is still set here and passes at once.
        if (std::exchange(m_isClicked, false)) {
            NPCManager::I().PlayClickSound(m_key);
            TransitTo(node->GetNextNode());
        }
    } else if (node && m_fsm.Entering()) {
        Enter(*node);
    }
}

void StreetNPC::Enter(StreetNPCNodeBase& node) {
    // The next node is asked for when this runs, not when it is built, so the flag given to a
    // start node below already counts.
    const Action goOn{this, [this, &node] { TransitTo(node.GetNextNode()); }};
    if (const auto* perform = dynamic_cast<StreetNPCPerformNode*>(&node)) {
        Sequence::Create()
            .Append(Blackboard.Get<StreetNPCPerformBase>(perform->PerformObjectKey)->Play())
            .SetTarget(*this)
            .OnComplete(goOn);
        return;
    }
    if (const auto* action = dynamic_cast<StreetNPCActionEventNode*>(&node)) {
        RaiseAction(action->Type, Blackboard.GetString(action->ValueKey));
        if (action->TransitStateDelay > 0) {
            CallAfter(action->TransitStateDelay, goOn);
            return;
        }
    } else if (const auto* call = dynamic_cast<StreetNPCVellixEventNode*>(&node)) {
        Blackboard.GetEvent(call->VellixEventKey).Invoke();
    } else if (auto* start = dynamic_cast<StreetNPCOnStartNode*>(&node)) {
        // Only the first start node entered after OnStart gets true; the exchange leaves false for
        // later ones.
        start->UpdateCreateFlag(std::exchange(m_onStartFlag, false));
    }
    goOn();
}

void StreetNPC::TickStare(StreetNPCStareNode& node) {
    StreetNPCStare& stare = *Blackboard.Get<StreetNPCStare>(node.StareNPCKey);
    if (m_fsm.Entering()) {
        stare.SetEnabled(true);
    }
    // Comes before IsExceeded and GetNextNode, which both judge by this time.
    node.SetStaringTime(stare.CurrentStareTime());
    if (auto* target = stare.Target() ? stare.Target()->GetComponent<StreetNPCStareTarget>() : nullptr) {
        // The target fades as the stare goes on: 1 s of a 4 s goal gives an alpha of 0.75. A goal
        // of 0 is already exceeded at a stare time of 0, so the division is not reached.
        target->SetAlpha(node.IsExceeded() ? 0 : 1 - stare.CurrentStareTime() / node.TargetStareTime);
    }
    // A tap ends the stare but is not cleared, so a click node that follows takes it.
    if (node.IsExceeded() || m_isClicked) {
        stare.SetEnabled(false);
        TransitTo(node.GetNextNode());
    }
}

void StreetNPC::TransitTo(StreetNPCNodeBase* node) {
    if (node) {
        m_fsm.Transit(node);
    }
}

StreetNPCNodeBase* StreetNPC::FindSavedNode() const {
    const auto& saved = DeviceCacher::GameDataDLC().StreetNPCDataDLC.NPCDataDictionary;
    return saved.contains(m_key) ? Holder->GetNodeById(saved.at(m_key)) : nullptr;
}

void StreetNPC::SaveNPCState() {
    StreetNPCNodeBase* node = m_fsm.Current();
    // Looks ahead for the first savable node. It can pass 100 unsavable ones and throws at the
    // next, which ends a cycle of them. If the path runs out, nothing is saved and an older entry
    // stays.
    for (int skipped = 0; node && !node->IsSavable; ++skipped) {
        if (skipped == kAvoidInfiniteLoop) {
            throw std::logic_error("Infinite Loop Detected");
        }
        node = node->GetNextNode();
    }
    if (node) {
        // Works on a copy of the whole record, so the entries of other NPCs are written back with
        // this one.
        StreetNPCDataDLC data = DeviceCacher::GameDataDLC().StreetNPCDataDLC;
        data.NPCDataDictionary[m_key] = node->UniqueId;
        DeviceCacher::SaveStreetStateDLC(std::move(data));
    }
}

}  // namespace Marlo::Panoramics
