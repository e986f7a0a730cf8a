#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "framework/singletons/Singleton.h"
#include "game/npc/NPCHandler.h"
#include "puzzles/framework/PuzzleInfo.h"
#include "services/events/ActionEvent.h"

namespace Marlo::NPCs {

/// Where one NPC stands in the story. It outlives the scenes, and redraws its handler whenever it changes.
class NPC {
public:
    explicit NPC(Chapter chapter) : m_chapter(chapter) {}
    void Init(Chapter chapter) { m_chapter = chapter; }

    NPCState State() const { return m_state; }
    void SetState(NPCState state);
    const NPCStep* Step() const { return m_step; }
    void SetStep(const NPCStep* step);
    /// None while its scene is not loaded.
    NPCHandler* Handler() const { return m_handler; }
    void SetHandler(NPCHandler* handler);

private:
    void UpdateDisplay() const;

    NPCState m_state = NPCState::Unknown;
    const NPCStep* m_step = nullptr;
    Ref<NPCHandler> m_handler;
    Chapter m_chapter;
};

/// Derives each NPC's state from the puzzles of the chapter, and decides what a tap on it does.
class NPCManager : public Singleton<NPCManager> {
public:
    /// After every accepted tap.
    Callback<void(const std::string& key)> OnNpcClickAction;

    void Init(Chapter chapter);
    /// Seconds for which an NPC ignores taps after a thought.
    float CDTime() const { return m_cdTime; }
    void SetCDTime(float seconds) { m_cdTime = seconds; }

    // Handlers come and go with their scenes.
    void AddNPC(const std::string& key, NPCHandler& handler);
    void RemoveNPC(const std::string& key);
    NPCHandler* GetHandler(const std::string& key) const;

    // States.
    void UpdateState(const std::string& key, NPCState state);
    void UpdateState_TurnToPuzzle(const std::string& puzzleKey);
    void UpdateState_PuzzleCompleted(const std::string& puzzleKey);
    void RequestClick(const std::string& key) { UpdateState(key, NPCState::Click); }
    void ResponseClick(const std::string& key) { UpdateStepAndState(key); }
    NPCState GetNPCState(const std::string& key) const;
    /// What a tap on it would carry out; none once it has only thoughts left.
    const NPCStep* GetStep(const std::string& key) const;
    const NPCInfo* GetNPCInfo(const std::string& key);

    // Taps (NPCManagerTaps.cpp).
    void OnClick(const std::string& key, NPCClickEventDelayOS* delayOS, Action onLooked);
    /// What a tap would do now; of type `Unknown` when nothing.
    ActionEvent GetClickAction(const std::string& key);
    void PlayClickSound(const std::string& key);
    /// The NPC of the last accepted tap, once.
    NPCHandler* GetAndClearPrevClickNPC();
    /// Both wait for an NPC whose scene is not loaded yet; the turn is then immediate, and does not call back.
    void LookAtNPC(const std::string& key, bool isTween, Action onLooked = {});
    void PlayAnimation(const std::string& key);

    /// The last entry whose puzzle is passed.
    static const NPCActivePuzzleInfo* GetPassPuzzle(const std::vector<NPCActivePuzzleInfo>& entries);
    /// The last entry whose puzzle is passed or skipped; `state` says which.
    static const NPCActivePuzzleInfo* GetPassOrSkipPuzzle(const std::vector<NPCActivePuzzleInfo>& entries,
                                                          PuzzleState& state);

private:
    /// The last step that is done, and the one after it.
    struct Progress {
        const NPCStep* LastDone = nullptr;
        const NPCStep* Current = nullptr;
        PuzzleState State = PuzzleState::Unknown;  ///< Of the puzzle that is done.
    };

    void LoadInfo();
    void LoadNPCClickCountQuest();
    NPC& Record(const std::string& key) { return m_npcs.try_emplace(key, m_chapter).first->second; }
    const NPCChapterInfo* GetChapterInfo(const std::string& key);
    static Progress GetActionSteps(const std::string& key, const NPCChapterInfo& entry);
    void UpdateStepAndState(const std::string& key);
    static std::pair<const NPCStep*, NPCState> Decide(const NPCChapterInfo& entry, const Progress& progress);

    bool IsTapAllowed(const NPC& npc) const;
    ActionEvent GetThought(const std::string& key);
    void CountClick(const std::string& key);
    static void TurnTo(const NPCHandler& handler, bool isTween, Action onLooked);

    std::map<std::string, const NPCInfo*> m_infos;
    std::map<std::string, NPC> m_npcs;
    std::map<std::string, NPCClickCountQuest*> m_npcClickCountQuests;
    std::string m_prevNPCKey;
    std::string m_lookAtNPC;
    std::string m_playAnimNPC;
    std::string m_targetCD;  ///< The NPC whose thought is cooling down.
    Chapter m_chapter = Chapter::Unknown;
    float m_cdTime = 2;
};

}  // namespace Marlo::NPCs
