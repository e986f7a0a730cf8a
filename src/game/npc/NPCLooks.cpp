/*
 * Holds the parts that a scene uses to describe an NPC's looks, and the field tables that fill
 * them from its data. Two components here poll rather than wait for events: the cue compares its
 * NPC's state with the story at each update, and the item looks ask whether the item is held. Both
 * write to the scene only when the answer has changed.
 */
#include "game/npc/NPCLooks.h"

#include <algorithm>

#include "engine/render/ParticleRenderer.h"
#include "game/Main.h"
#include "game/npc/NPCManager.h"
#include "services/GameLinks.h"

namespace Marlo::NPCs {

REGISTER_TYPE(NPCActiveGroup, Component);
REGISTER_TYPE(NPCLookAtPos, Component);
REGISTER_TYPE(NPCDueCue, Component);

void NPCDueCue::OnUpdate() {
    // Searched for again at each update until a handler is found above, then kept.
    if (!m_handler) {
        m_handler = GetComponentInParent<NPCHandler>();
        m_sparks = GetComponentInChildren<ParticleRenderer>();
    }
    // Without a handler the state is `Unknown`, so the cue counts as not due and the sparks stay
    // off.
    const NPCState state = m_handler ? NPCManager::I().GetNPCState(m_handler->Key()) : NPCState::Unknown;
    m_isDue = state == NPCState::Puzzle_Current || state == NPCState::Click;
    // A door stays open once its room is reached, but only the walk that the story waits for moves it on.
    const NPCStep* step = m_isDue ? NPCManager::I().GetStep(m_handler->Key()) : nullptr;
    if (step && step->Action.Type == NPCStepType::Panoramic) {
        // An `Id` of 0 means that the flow waits for no walk to this place. Before `Main` has
        // started there is no flow to ask, so the door is not due.
        m_isDue = Main::IsStarted() && Main::I()->Flows().GetTransferEnterPanoramic(step->Action.Value).Id != 0;
    }
    // Switches the renderer alone, so the particles go on being simulated.
    if (m_sparks && m_sparks->IsEnabled() != m_isDue) {
        m_sparks->SetEnabled(m_isDue);
    }
}

void NPCDueCue::Reflect(TypeBuilder<NPCDueCue>& type) { type.Field("m_isDue", &NPCDueCue::m_isDue); }

REGISTER_TYPE(ItemLooks, Component);

void ItemLooks::Reflect(TypeBuilder<ItemLooks>& type) {
    type.Field("m_itemKey", &ItemLooks::m_itemKey)
        .Field("m_without", &ItemLooks::m_without)
        .Field("m_with", &ItemLooks::m_with);
}

void ItemLooks::OnUpdate() {
    const bool isHeld = GameLinks::Get().HasItem(m_itemKey);
    if (m_with && m_with->IsActiveSelf() != isHeld) {
        m_with->SetActive(isHeld);
    }
    // The reverse of the test above: this object is wrong when its active flag equals `isHeld`.
    // Either object may be left out of the data.
    if (m_without && m_without->IsActiveSelf() == isHeld) {
        m_without->SetActive(!isHeld);
    }
}

void NPCActivePuzzleInfo::Reflect(TypeBuilder<NPCActivePuzzleInfo>& type) {
    type.Field("PuzzleKey", &NPCActivePuzzleInfo::PuzzleKey)
        .Field("Current", &NPCActivePuzzleInfo::Current)
        .Field("After", &NPCActivePuzzleInfo::After);
}

const NPCActivePuzzleInfo* NPCActiveInfo::FindPuzzle(const std::string& puzzleKey) const {
    // Gives the first entry with that key. The pointer leads into `Puzzles`, and holds only while
    // that vector is unchanged.
    const auto found = std::ranges::find(Puzzles, puzzleKey, &NPCActivePuzzleInfo::PuzzleKey);
    return found == Puzzles.end() ? nullptr : &*found;
}

void NPCActiveInfo::Reflect(TypeBuilder<NPCActiveInfo>& type) {
    type.Field("Chapter", &NPCActiveInfo::Chapter)
        .Field("Default", &NPCActiveInfo::Default)
        .Field("Puzzles", &NPCActiveInfo::Puzzles);
}

void NPCCameraOverridePuzzleInfo::Reflect(TypeBuilder<NPCCameraOverridePuzzleInfo>& type) {
    type.Field("PuzzleKey", &NPCCameraOverridePuzzleInfo::PuzzleKey)
        .Field("Current", &NPCCameraOverridePuzzleInfo::Current)
        .Field("After", &NPCCameraOverridePuzzleInfo::After);
}

void NPCCameraOverrideInfo::Reflect(TypeBuilder<NPCCameraOverrideInfo>& type) {
    type.Field("IsActive", &NPCCameraOverrideInfo::IsActive)
        .Field("ActiveChapter", &NPCCameraOverrideInfo::ActiveChapter)
        .Field("Default", &NPCCameraOverrideInfo::Default)
        .Field("Puzzles", &NPCCameraOverrideInfo::Puzzles);
}

void NPCStateTrigger_ActiveParam::Reflect(TypeBuilder<NPCStateTrigger_ActiveParam>& type) {
    type.Field("Target", &NPCStateTrigger_ActiveParam::Target).Field("Active", &NPCStateTrigger_ActiveParam::Active);
}

void NPCStateTrigger::Trigger() const {
    // Runs in list order, so if an object is listed twice the later entry decides. Entries without
    // a target are passed over.
    for (const NPCStateTrigger_ActiveParam& param : m_activeGameobjects) {
        if (param.Target) {
            param.Target->SetActive(param.Active);
        }
    }
}

void NPCStateTrigger::Reflect(TypeBuilder<NPCStateTrigger>& type) {
    type.Field("m_activeGameobjects", &NPCStateTrigger::m_activeGameobjects);
}

}  // namespace Marlo::NPCs
