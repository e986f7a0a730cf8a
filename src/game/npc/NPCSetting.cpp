/*
 * Registers the fields of the NPC settings for reflection and answers look-ups on them: the click
 * sound that fits the progress, the step for a puzzle and the entry for a chapter. The data nests
 * from groups through NPCs and chapters down to steps, and each level registers its own fields.
 * The look-ups change nothing and return references or pointers into the settings, so a result
 * holds only while the vectors behind it stay unchanged.
 */
#include "game/npc/NPCSetting.h"

#include <algorithm>

#include "game/Main.h"
#include "puzzles/framework/PuzzleManager.h"

namespace Marlo::NPCs {

void SoundCondition::Reflect(TypeBuilder<SoundCondition>& type) {
    type.Field("Type", &SoundCondition::Type)
        .Field("ConditionPuzzleKey", &SoundCondition::ConditionPuzzleKey)
        .Field("ConditionFlowId", &SoundCondition::ConditionFlowId)
        .Field("SoundKey", &SoundCondition::SoundKey);
}

// Searches from the back, so the list should run from early to late progress. With flow conditions
// 10 for "b" and 20 for "c", flow 25 gives "c", flow 15 gives "b" and flow 5 gives Default.
const std::string& NPCSound::GetSound() const {
    const auto last = std::find_if(Conditions.rbegin(), Conditions.rend(), [](const SoundCondition& condition) {
        return condition.Type == SoundConditionType::Puzzle
                   ? PuzzleManager::I()->IsPassPuzzle(condition.ConditionPuzzleKey)
                   : Main::I()->GetCurrentFlowId().Id >= condition.ConditionFlowId;
    });
    return last == Conditions.rend() ? Default : last->SoundKey;
}

void NPCSound::Reflect(TypeBuilder<NPCSound>& type) {
    type.Field("Default", &NPCSound::Default).Field("Conditions", &NPCSound::Conditions);
}

void NPCAction::Reflect(TypeBuilder<NPCAction>& type) {
    type.Field("Type", &NPCAction::Type).Field("Value", &NPCAction::Value);
}

void NPCStep::Reflect(TypeBuilder<NPCStep>& type) {
    type.Field("Action", &NPCStep::Action).Field("OS_End", &NPCStep::OS_End).Field("IsTrigger", &NPCStep::IsTrigger);
}

// The type is compared too, because Value can also hold a panoramic key. Null means that no step
// matches.
const NPCStep* NPCChapterInfo::FindPuzzleStep(const std::string& puzzleKey) const {
    const auto found = std::ranges::find_if(Actions, [&](const NPCStep& step) {
        return step.Action.Type == NPCStepType::Puzzle && step.Action.Value == puzzleKey;
    });
    return found == Actions.end() ? nullptr : &*found;
}

void NPCChapterInfo::Reflect(TypeBuilder<NPCChapterInfo>& type) {
    type.Field("Chapter", &NPCChapterInfo::Chapter)
        .Field("OS", &NPCChapterInfo::OS)
        .Field("Actions", &NPCChapterInfo::Actions);
}

// If a chapter is listed twice, the first entry wins; null means the NPC has no entry for it.
const NPCChapterInfo* NPCInfo::FindChapter(Chapter chapter) const {
    const auto found = std::ranges::find(Infos, chapter, &NPCChapterInfo::Chapter);
    return found == Infos.end() ? nullptr : &*found;
}

// Group is left out, yet Key() needs it: until it is filled in, an NPC "cat" has the key "/cat".
void NPCInfo::Reflect(TypeBuilder<NPCInfo>& type) {
    type.Field("NPC", &NPCInfo::NPC)
        .Field("ClickSound", &NPCInfo::ClickSound)
        .Field("ActionType", &NPCInfo::ActionType)
        .Field("Infos", &NPCInfo::Infos);
}

void NPCGroup::Reflect(TypeBuilder<NPCGroup>& type) {
    type.Field("Group", &NPCGroup::Group).Field("Infos", &NPCGroup::Infos);
}

// CurrentClickCount is not registered, as it is counted up during play.
void NPCClickCountQuest::Reflect(TypeBuilder<NPCClickCountQuest>& type) {
    type.Field("Key", &NPCClickCountQuest::Key)
        .Field("TargetClickCount", &NPCClickCountQuest::TargetClickCount)
        .Field("ClearAchievement", &NPCClickCountQuest::ClearAchievement);
}

REGISTER_TYPE(NPCSetting, Asset);

void NPCSetting::Reflect(TypeBuilder<NPCSetting>& type) {
    type.Field("Groups", &NPCSetting::Groups).Field("ClickCountQuests", &NPCSetting::ClickCountQuests);
}

}  // namespace Marlo::NPCs
