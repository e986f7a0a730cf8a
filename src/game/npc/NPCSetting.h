#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "services/Chapter.h"
#include "services/Marlo.h"

namespace Marlo::NPCs {

enum class NPCState {
    Hidden = 0,
    OS = 2,              ///< A tap gives its thought.
    Puzzle_Current = 3,  ///< A tap starts its puzzle or walks through it.
    Puzzle_After = 4,
    Puzzle_Before = 5,  ///< A tap opens its puzzle for a look.
    Click = 6,          ///< The story waits for a tap on it.
    Puzzle_Skip = 7,
    Completed = 99,
    Unknown = 100,
};
REFLECT_ENUM(NPCState, Hidden, OS, Puzzle_Current, Puzzle_After, Puzzle_Before, Click, Puzzle_Skip, Completed, Unknown)

enum class NPCActionType { Default, DLC, Street, Item };
REFLECT_ENUM(NPCActionType, Default, DLC, Street, Item)

enum class NPCStepType { Puzzle = 0, Panoramic = 1, Unknown = 99 };
REFLECT_ENUM(NPCStepType, Puzzle, Panoramic, Unknown)

enum class SoundConditionType { Puzzle, FlowId };
REFLECT_ENUM(SoundConditionType, Puzzle, FlowId)

/// Another click sound, once a puzzle is passed or a flow is reached.
struct SoundCondition {
    SoundConditionType Type = SoundConditionType::Puzzle;
    std::string ConditionPuzzleKey;
    int ConditionFlowId = 0;
    std::string SoundKey;

    static void Reflect(TypeBuilder<SoundCondition>& type);
};

struct NPCSound {
    std::string Default;
    std::vector<SoundCondition> Conditions;

    /// The last condition that holds wins.
    const std::string& GetSound() const;

    static void Reflect(TypeBuilder<NPCSound>& type);
};

struct NPCAction {
    NPCStepType Type = NPCStepType::Unknown;
    std::string Value;  ///< A puzzle key or a panoramic key.

    static void Reflect(TypeBuilder<NPCAction>& type);
};

struct NPCStep {
    NPCAction Action;
    std::string OS_End;     ///< The thought after its puzzle is passed.
    bool IsTrigger = true;  ///< False: the step only changes the NPC's look.

    static void Reflect(TypeBuilder<NPCStep>& type);
};

struct NPCChapterInfo {
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;
    std::string OS;  ///< The key of its thought.
    std::vector<NPCStep> Actions;

    /// The first step that is that puzzle, if any.
    const NPCStep* FindPuzzleStep(const std::string& puzzleKey) const;

    static void Reflect(TypeBuilder<NPCChapterInfo>& type);
};

/// Someone or something in a room that can be tapped.
struct NPCInfo {
    std::string NPC;
    std::string Group;  ///< Filled in from the enclosing group.
    NPCSound ClickSound;
    NPCActionType ActionType = NPCActionType::Default;
    std::vector<NPCChapterInfo> Infos;  ///< It is hidden in every other chapter.

    std::string Key() const { return Group + "/" + NPC; }
    const NPCChapterInfo* FindChapter(Chapter chapter) const;

    static void Reflect(TypeBuilder<NPCInfo>& type);
};

struct NPCGroup {
    std::string Group;
    std::vector<NPCInfo> Infos;

    static void Reflect(TypeBuilder<NPCGroup>& type);
};

/// An achievement for tapping one NPC often enough in one run.
struct NPCClickCountQuest {
    std::string Key;
    int TargetClickCount = 10;
    std::string ClearAchievement;
    int CurrentClickCount = 0;

    static void Reflect(TypeBuilder<NPCClickCountQuest>& type);
};

class NPCSetting : public Asset {
public:
    std::vector<NPCGroup> Groups;
    std::vector<NPCClickCountQuest> ClickCountQuests;

    static void Reflect(TypeBuilder<NPCSetting>& type);
};

}  // namespace Marlo::NPCs
