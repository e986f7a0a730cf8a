/*
 * Declares the tappable memory figure, the pairing of states with sequences, and a component that
 * overrides the figure's hover type. Code listens through OnClicked and OnNPCSequenceEnd, which
 * pass the figure along, while content binds to the events without arguments. Changing the state
 * selects what the next tap plays.
 */
#pragma once

#include <vector>

#include "engine/input/Clickable.h"
#include "game/npc/NPCPerformers.h"
#include "game/world/memory/MemorySequence.h"
#include "services/input/CursorHover.h"
#include "services/input/EventTriggerBehaviourBase.h"

namespace Marlo::Panoramics {

// Declared ahead because the event alias names the class before its definition.
class MemoryNPC;
using MemoryNPCEvent = ContentEvent<MemoryNPC*>;

struct StateSequenceSetting {
    MemoryNPCState State = MemoryNPCState::Normal;
    MemorySequence Sequence;

    static void Reflect(TypeBuilder<StateSequenceSetting>& type);
};

/// A figure of a memory. A tap plays the sequence of its present state.
class MemoryNPC : public Component, public IClickable, public ICursorHoverable, public IClickSource {
public:
    // Raised before the figure accepts taps again.
    MemoryNPCEvent OnNPCSequenceEnd;
    // Raised for accepted taps only, once the sequence has been started.
    MemoryNPCEvent OnClicked;

    MemoryNPCState CurrentState() const { return m_current; }
    // Leaves a sequence that is already running as it is.
    void SetState(MemoryNPCState state) { m_current = state; }
    void PlayAnimation();

    /// Throws when the state has no sequence.
    void OnClick() override;
    HoverObjectType GetHoverType(SceneObject* hovered) const override;
    EventType ClickEventType() const override { return EventType::MemoryNPCClicked; }
    void AddClickListener(Action listener) override { m_onClickUEvent.Add(std::move(listener)); }

    static void Reflect(TypeBuilder<MemoryNPC>& type);

protected:
    void OnCreate() override;
    void OnStart() override { m_onStartUEvent.Invoke(); }

private:
    void OnSequenceEnded();

    MemoryNPCState m_current = MemoryNPCState::Normal;
    std::vector<StateSequenceSetting> m_settings;
    std::vector<Ref<NPCPerformBase>> m_npcPerformers;
    ContentEvent<> m_onStartUEvent;
    ContentEvent<> m_onClickUEvent;
    bool m_isPlaying = false;
};

/// Gives a memory figure a hover type of its own, except while it is locked.
class MemoryNPCCursorHoverableOverrideBehaviour : public Component, public ICursorHoverable {
public:
    // The member hides the enum of the same name inside this class, hence the Marlo:: in front of
    // the type.
    Marlo::HoverObjectType HoverObjectType = Marlo::HoverObjectType::Unknown;

    Marlo::HoverObjectType GetHoverType(SceneObject* hovered) const override;

    static void Reflect(TypeBuilder<MemoryNPCCursorHoverableOverrideBehaviour>& type);

protected:
    // Needs a MemoryNPC on the same object, as GetHoverType reads its state.
    void OnCreate() override { m_memoryNPC = GetComponent<MemoryNPC>(); }

private:
    Ref<MemoryNPC> m_memoryNPC;
};

}  // namespace Marlo::Panoramics
