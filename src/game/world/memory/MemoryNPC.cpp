/*
 * Runs a figure that answers taps with the sequence set for its present state. A tap passes the
 * checks in OnClick, lets the performers act, starts the matching MemorySequence and then tells
 * the listeners. The sequence reports back through OnSequenceEnded, which makes the figure ready
 * for the next tap. The state in m_current decides both the sequence and the hover type, and a
 * second component can replace that hover type.
 */
#include "game/world/memory/MemoryNPC.h"

#include <algorithm>
#include <stdexcept>

#include "game/FindRefs.h"
#include "services/tween/AnimatorTriggers.h"

namespace Marlo::Panoramics {

void StateSequenceSetting::Reflect(TypeBuilder<StateSequenceSetting>& type) {
    type.Field("State", &StateSequenceSetting::State).Field("Sequence", &StateSequenceSetting::Sequence);
}

REGISTER_TYPE(MemoryNPC, Component);

void MemoryNPC::Reflect(TypeBuilder<MemoryNPC>& type) {
    type.Field("m_current", &MemoryNPC::m_current)
        .Field("m_settings", &MemoryNPC::m_settings)
        .Field("OnNPCSequenceEnd", &MemoryNPC::OnNPCSequenceEnd)
        .Field("OnClicked", &MemoryNPC::OnClicked)
        .Field("m_onStartUEvent", &MemoryNPC::m_onStartUEvent)
        .Field("m_onClickUEvent", &MemoryNPC::m_onClickUEvent)
        .Operation("SetState", &MemoryNPC::SetState)
        .Operation("PlayAnimation", &MemoryNPC::PlayAnimation);
}

void MemoryNPC::OnCreate() {
    // Collected once, inactive performers included, so one that is switched on later still takes
    // part in a tap.
    m_npcPerformers = FindRefs<NPCPerformBase>(Owner(), Inactive::Include);
    for (StateSequenceSetting& setting : m_settings) {
        for (MemoryAction& action : setting.Sequence.Actions) {
            // FocusAndShowOS turns the camera to Caller, so it has to be filled in before a
            // sequence can play.
            action.Caller = &GetTransform();
        }
    }
}

void MemoryNPC::OnClick() {
    if (m_isPlaying) {
        Log::Info("Clicked a playing npc, and it will not trigger animation");
        return;
    }
    if (m_current == MemoryNPCState::Lock) {
        return;
    }
    for (NPCPerformBase* performer : m_npcPerformers) {
        performer->Perform();
    }
    // With two settings for the same state, the first in the list wins.
    const auto setting = std::ranges::find(m_settings, m_current, &StateSequenceSetting::State);
    if (setting == m_settings.end()) {
        throw std::logic_error("Play a npc sequence with not setting state");
    }
    setting->Sequence.Play(*this, {this, &MemoryNPC::OnSequenceEnded});
    // Set after Play, so a sequence that throws leaves the figure free to be tapped again.
    m_isPlaying = true;
    OnClicked.Invoke(this);
    m_onClickUEvent.Invoke();
}

void MemoryNPC::OnSequenceEnded() {
    OnNPCSequenceEnd.Invoke(this);
    // Cleared after the listeners ran: a tap made from within one of them still counts as a tap on
    // a playing figure.
    m_isPlaying = false;
}

void MemoryNPC::PlayAnimation() {
    if (auto* trigger = GetComponentInChildren<AnimatorTrigger>()) {
        trigger->Play();
    }
}

HoverObjectType MemoryNPC::GetHoverType(SceneObject*) const {
    switch (m_current) {
        // Matches OnClick, which ignores a locked figure. Whether a sequence is playing makes no
        // difference here.
        case MemoryNPCState::Lock:
            return HoverObjectType::Unknown;
        case MemoryNPCState::Portal:
            return HoverObjectType::EnterNPC;
        default:
            return HoverObjectType::ThinkNPC;
    }
}

REGISTER_TYPE(MemoryNPCCursorHoverableOverrideBehaviour, Component);

void MemoryNPCCursorHoverableOverrideBehaviour::Reflect(TypeBuilder<MemoryNPCCursorHoverableOverrideBehaviour>& type) {
    type.Field("HoverObjectType", &MemoryNPCCursorHoverableOverrideBehaviour::HoverObjectType);
}

HoverObjectType MemoryNPCCursorHoverableOverrideBehaviour::GetHoverType(SceneObject*) const {
    return m_memoryNPC->CurrentState() == MemoryNPCState::Lock ? Marlo::HoverObjectType::Unknown : HoverObjectType;
}

}  // namespace Marlo::Panoramics
