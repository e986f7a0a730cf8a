/*
 * Keeps a record for each NPC key and works out from the chapter's puzzles which step it stands at
 * and in which state. `GetActionSteps` finds how far the steps are done, `Decide` turns that into
 * a step and a state, and the record passes both to its handler, if one is registered. Records
 * outlast handlers, so a state may change while the scene is away and is drawn once a handler
 * registers. Call `Init` for a new chapter, since it moves the records over and derives them
 * afresh.
 */
#include "game/npc/NPCManager.h"

#include <algorithm>
#include <utility>

#include "puzzles/framework/PuzzleManager.h"
#include "services/settings/SettingManager.h"

namespace Marlo::NPCs {

namespace {

// `when` picks the field to test, so one check serves entry both before and after the puzzle's
// turn. A puzzle without info cannot be entered.
bool CanEnter(const NPCStep& step, PuzzleEnterType PuzzleInfo::*when) {
    const PuzzleInfo* info = PuzzleManager::I()->GetInfo(step.Action.Value);
    return info && info->*when != PuzzleEnterType::NoEnter;
}

}  // namespace

void NPC::SetState(NPCState state) {
    m_state = state;
    // Redraws even if the state is the same, because the look also depends on puzzles that may
    // have moved on since. `SetStep` redraws only on a change.
    UpdateDisplay();
}

void NPC::SetStep(const NPCStep* step) {
    if (std::exchange(m_step, step) != step) {
        UpdateDisplay();
    }
}

void NPC::SetHandler(NPCHandler* handler) {
    if (m_handler != handler) {
        m_handler = handler;
        UpdateDisplay();
    }
}

void NPC::UpdateDisplay() const {
    if (m_handler) {
        m_handler->Show(m_chapter, m_state, m_step);
    }
}

void NPCManager::Init(Chapter chapter) {
    m_chapter = chapter;
    LoadInfo();
    LoadNPCClickCountQuest();
    // The record must have the new chapter before its state is derived, since setting the state
    // draws the handler with the record's chapter.
    for (auto& [key, npc] : m_npcs) {
        npc.Init(chapter);
        UpdateStepAndState(key);
    }
}

void NPCManager::LoadInfo() {
    // Infos are loaded once; `GetNPCInfo` and `AddNPC` call this too, so they work before `Init`.
    if (!m_infos.empty()) {
        return;
    }
    for (const NPCInfo* info : SettingManager::I().NPCInfos()) {
        m_infos.emplace(info->Key(), info);
        Record(info->Key());
    }
}

void NPCManager::LoadNPCClickCountQuest() {
    m_npcClickCountQuests.clear();
    for (NPCClickCountQuest& quest : SettingManager::I().NPCCLickCountQuests()) {
        m_npcClickCountQuests.emplace(quest.Key, &quest);
    }
}

void NPCManager::AddNPC(const std::string& key, NPCHandler& handler) {
    LoadInfo();
    NPC& npc = Record(key);
    npc.SetHandler(&handler);
    // These two states may have been set from outside, by `UpdateState_TurnToPuzzle` or
    // `RequestClick`, and deriving afresh could lose them. `SetHandler` has drawn the kept state
    // already.
    if (npc.State() != NPCState::Puzzle_Current && npc.State() != NPCState::Click) {
        UpdateStepAndState(key);
    }
    // Carries out a turn that was asked for before the handler existed. The key is cleared first,
    // so the request is met once.
    if (m_lookAtNPC == key) {
        m_lookAtNPC.clear();
        TurnTo(handler, false, {});
    }
    if (m_playAnimNPC == key) {
        m_playAnimNPC.clear();
        handler.PlayAnimation();
    }
}

void NPCManager::RemoveNPC(const std::string& key) {
    if (m_npcs.contains(key)) {
        Record(key).SetHandler(nullptr);
    }
    if (m_targetCD == key) {
        m_targetCD.clear();  // The cool-down ran on the handler, and ends with it.
    }
}

NPCHandler* NPCManager::GetHandler(const std::string& key) const {
    return m_npcs.contains(key) ? m_npcs.at(key).Handler() : nullptr;
}

NPCState NPCManager::GetNPCState(const std::string& key) const {
    return m_npcs.contains(key) ? m_npcs.at(key).State() : NPCState::Unknown;
}

const NPCStep* NPCManager::GetStep(const std::string& key) const {
    return m_npcs.contains(key) ? m_npcs.at(key).Step() : nullptr;
}

const NPCInfo* NPCManager::GetNPCInfo(const std::string& key) {
    LoadInfo();
    return m_infos.contains(key) ? m_infos.at(key) : nullptr;
}

const NPCChapterInfo* NPCManager::GetChapterInfo(const std::string& key) {
    const NPCInfo* info = GetNPCInfo(key);
    return info ? info->FindChapter(m_chapter) : nullptr;
}

void NPCManager::UpdateState(const std::string& key, NPCState state) {
    if (key == SettingManager::All_KEY) {
        Log::Info("TODO: Remove all keys");
    } else {
        Record(key).SetState(state);
    }
}

void NPCManager::UpdateState_TurnToPuzzle(const std::string& puzzleKey) {
    for (const auto& [key, info] : m_infos) {
        const NPCChapterInfo* entry = info->FindChapter(m_chapter);
        const NPCStep* step = entry ? entry->FindPuzzleStep(puzzleKey) : nullptr;
        // Only steps marked as triggers follow the puzzle's start; other NPCs with a step for it
        // keep their state.
        if (step && step->IsTrigger) {
            Record(key).SetStep(step);
            Record(key).SetState(NPCState::Puzzle_Current);
        }
    }
}

void NPCManager::UpdateState_PuzzleCompleted(const std::string& puzzleKey) {
    for (const auto& [key, info] : m_infos) {
        const NPCChapterInfo* entry = info->FindChapter(m_chapter);
        if (entry && entry->FindPuzzleStep(puzzleKey)) {
            UpdateStepAndState(key);
        }
    }
}

NPCManager::Progress NPCManager::GetActionSteps(const std::string& key, const NPCChapterInfo& entry) {
    Progress progress;
    // Walks backwards to the last puzzle done, with `Current` moving to the step just after it.
    // For steps A, B, C with only A done, `Current` becomes C, then B, and the walk stops at A:
    // `LastDone` is A and `Current` is B. Steps without a value are left out.
    for (auto step = entry.Actions.rbegin(); step != entry.Actions.rend(); ++step) {
        if (step->Action.Value.empty()) {
            Log::Info("{}'s value is null.", key);
        } else if (step->Action.Type == NPCStepType::Puzzle &&
                   PuzzleManager::I()->IsPassOrSkipPuzzle(step->Action.Value, progress.State)) {
            progress.LastDone = &*step;
            break;
        } else {
            progress.Current = &*step;
        }
    }
    return progress;
}

void NPCManager::UpdateStepAndState(const std::string& key) {
    const NPCChapterInfo* entry = GetChapterInfo(key);
    // An NPC without an entry for the chapter is hidden.
    const auto [step, state] = entry ? Decide(*entry, GetActionSteps(key, *entry))
                                     : std::pair<const NPCStep*, NPCState>(nullptr, NPCState::Hidden);
    Record(key).SetStep(step);
    Record(key).SetState(state);
}

std::pair<const NPCStep*, NPCState> NPCManager::Decide(const NPCChapterInfo& entry, const Progress& progress) {
    const auto [done, current, doneState] = progress;
    if (current && current->Action.Type == NPCStepType::Panoramic) {
        // A door with a thought stays shut, unless a puzzle has opened it.
        return {current, done || entry.OS.empty() ? NPCState::Puzzle_Current : NPCState::OS};
    }
    // The next puzzle comes before the one done: if it can be entered ahead of its turn, the tap
    // belongs to it.
    if (current && CanEnter(*current, &PuzzleInfo::IsEnterBefore)) {
        return {current, NPCState::Puzzle_Before};
    }
    // Nothing is done yet. `current` may be null as well, for an entry without usable steps. Below
    // this point `done` is set, so `doneState` has a meaning.
    if (!done) {
        return {current, NPCState::OS};
    }
    if (doneState == PuzzleState::Skip) {
        return {done, NPCState::Puzzle_Skip};
    }
    if (CanEnter(*done, &PuzzleInfo::IsEnterAfter)) {
        return {done, NPCState::Puzzle_Current};
    }
    // The done puzzle cannot be entered again. With A done and B still closed the state is `OS`;
    // with nothing after A it is `Completed`.
    return {done, current ? NPCState::OS : NPCState::Completed};
}

const NPCActivePuzzleInfo* NPCManager::GetPassPuzzle(const std::vector<NPCActivePuzzleInfo>& entries) {
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [](const NPCActivePuzzleInfo& entry) {
        return PuzzleManager::I()->IsPassPuzzle(entry.PuzzleKey);
    });
    return last == entries.rend() ? nullptr : &*last;
}

const NPCActivePuzzleInfo* NPCManager::GetPassOrSkipPuzzle(const std::vector<NPCActivePuzzleInfo>& entries,
                                                           PuzzleState& state) {
    // Searches from the back, so a later entry wins even if earlier ones are still open. `state`
    // belongs to the entry returned, and means nothing when the result is null.
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const NPCActivePuzzleInfo& entry) {
        return PuzzleManager::I()->IsPassOrSkipPuzzle(entry.PuzzleKey, state);
    });
    return last == entries.rend() ? nullptr : &*last;
}

}  // namespace Marlo::NPCs
