// The rules of the story's content. Breaking any of them would strand a player; `marlo-bake check` runs them.

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/ContentCheck.h"
#include "engine/video/VideoClip.h"
#include "game/cinema/CinemaSetting.h"
#include "game/flow/FlowTransferManager.h"
#include "game/flow/GameFlowInfo.h"
#include "game/npc/NPCHandler.h"
#include "game/world/PanoramicManager.h"
#include "game/world/PanoramicScene.h"
#include "puzzles/framework/PuzzleSetting.h"
#include "services/language/LanguageManager.h"
#include "services/save/SaveRecords.h"
#include "services/settings/SettingManager.h"
#include "services/views/TransitionHandler.h"
#include "ui/notebook/ItemSetting.h"

namespace Marlo {

namespace {

template <class Rows>
bool HasKey(const Rows& rows, const std::string& key) {
    return std::ranges::any_of(rows, [&](const auto& row) { return row.Key == key; });
}

bool IsOneOf(GameFlowType type, std::initializer_list<GameFlowType> types) {
    return std::ranges::count(types, type) > 0;
}

/// Walks the tables and the rooms once, and reports each broken rule with its file and its row.
class StoryCheck {
public:
    explicit StoryCheck(ContentCheck& check) : m_check(check) {}

    // The order matters. CheckRooms fills m_roomOfNPC and m_roomsWithTransfer, and CheckNPCs fills
    // m_presentNPCs and m_npcActions. The transfers and the stories are checked against these
    // sets, so running them earlier would report rules that hold.
    void Run() {
        CheckRooms();
        CheckNPCs();
        CheckCinemas();
        CheckTransfers();
        CheckStory(m_settings.IngameFlowSetting(), FlowData::MIN_CHAPTER_INGAME, FlowData::MAX_CHAPTER_INGAME);
        CheckStory(m_settings.DLCFlowSetting(), FlowData::MIN_CHAPTER_DLC, FlowData::MAX_CHAPTER_DLC);
    }

private:
    // Sets the place that every later Require reports, until the next call. Each loop must call it
    // before its first check, or a problem is blamed on the row before.
    void At(std::string_view table, std::string row) {
        m_file = std::string(table) + ".json";
        m_row = std::move(row);
    }

    // Only reports and never stops the walk, so one run lists all broken rules. Code after it
    // can't assume that the condition held and must guard its own pointers.
    void Require(bool holds, std::string_view problem) {
        if (!holds) {
            m_check.Report(m_file, fmt::format("{}: {}", m_row, problem));
        }
    }

    // An empty key passes, since a text is optional in most rows. A key without a message in the
    // current language data is reported.
    void RequireText(const std::string& key) {
        Require(key.empty() || !LanguageManager::I().GetMessage(key).empty(), "there is no text " + key);
    }

    void RequireRoom(const std::string& key) {
        Require(HasKey(m_settings.PanoramicInfos(), key), "there is no room " + key);
    }

    void RequireNPC(const std::string& key) { Require(m_roomOfNPC.contains(key), "no room holds the NPC " + key); }

    // Reports a missing puzzle itself and then gives null, so callers guard against null but need
    // no report of their own.
    const PuzzleInfo* FindPuzzle(const std::string& key) {
        const auto puzzles = m_settings.PuzzleInfos();
        const auto found = std::ranges::find(puzzles, key, &PuzzleInfo::Key);
        Require(found != puzzles.end(), "there is no puzzle " + key);
        return found == puzzles.end() ? nullptr : *found;
    }

    void CheckRooms() {
        for (const PanoramicInfo& room : m_settings.PanoramicInfos()) {
            At(SettingManager::SETTING_PANORAMIC, room.Key);
            // The scene is built only if the key matches its name and it exists. After a failure
            // the room's NPCs stay unknown, so rows that name them are reported as well.
            const bool hasScene = room.Key == room.Scene.sceneName && Scenes::Exists(room.Key);
            Require(hasScene, "its key must be the name of its scene");
            if (hasScene) {
                CheckScene(room.Key, *Scenes::Build(room.Key));
            }
        }
    }

    // Copies only keys out of the built scene, so nothing kept in the sets points into it.
    // Inactive objects are included, because an NPC or a room may start hidden.
    void CheckScene(const std::string& key, const SceneObject& roots) {
        const auto* scene = roots.GetComponentInChildren<PanoramicScene>(Inactive::Include);
        Require(scene && scene->Scene == key, "its scene needs a PanoramicScene with this key");
        if (scene && PanoramicScene::IsSequencePlayable(scene->TransferSequence())) {
            m_roomsWithTransfer.insert(key);
        }
        for (const NPCHandler* npc : roots.GetComponentsInChildren<NPCHandler>(Inactive::Include)) {
            // The emplace does the test and the recording at once: it fails if the key is already
            // there, from this room or an earlier one. NPCs without a key are neither recorded nor
            // compared.
            Require(npc->Key().empty() || m_roomOfNPC.emplace(npc->Key(), key).second, npc->Key() + " is placed twice");
        }
    }

    void CheckNPCs() {
        for (const NPCInfo* npc : m_settings.NPCInfos()) {
            At(SettingManager::SETTING_NPC, npc->Key());
            RequireNPC(npc->Key());
            for (const NPCChapterInfo& entry : npc->Infos) {
                // An NPC is present in a chapter if it has an entry for it, even one without
                // actions. NPC_Click rows are checked against this.
                m_presentNPCs.emplace(entry.Chapter, npc->Key());
                RequireText(entry.OS);
                for (const NPCStep& step : entry.Actions) {
                    CheckNPCStep(entry.Chapter, step);
                }
            }
        }
    }

    void CheckNPCStep(Chapter chapter, const NPCStep& step) {
        RequireText(step.OS_End);
        if (step.Action.Type == NPCStepType::Puzzle) {
            FindPuzzle(step.Action.Value);
        } else if (step.Action.Type == NPCStepType::Panoramic) {
            RequireRoom(step.Action.Value);
        }
        // Only steps marked IsTrigger count as something that a tap starts. The value is recorded
        // with its chapter, so a door in chapter 2 doesn't satisfy a flow in chapter 3.
        if (step.IsTrigger) {
            m_npcActions.emplace(chapter, step.Action.Value);
        }
    }

    void CheckCinemas() {
        for (const CinemaInfo& cinema : m_settings.CinemaInfos()) {
            At(SettingManager::SETTING_CINEMAS, cinema.Key);
            // Loads the clip to prove that the path leads to a video.
            Require(Resources::Load<VideoClip>(cinema.Path) != nullptr, "there is no video " + cinema.Path);
            for (const CinemaOSInfo& line : cinema.StaticOS) {
                RequireText(line.Key);
            }
        }
    }

    void CheckTransfers() {
        for (const FlowTransferInfo& transfer : m_settings.FlowTransferSetting().Infos) {
            At(SettingManager::SETTING_GAMEFLOW_TRANSFER, transfer.Key);
            for (const FlowTransferStep& step : transfer.Steps) {
                // Only steps that name a text or an NPC are checked; the values of other types are
                // let through.
                if (step.Type == FlowTransferType::OS_Lower || step.Type == FlowTransferType::OS_Upper) {
                    RequireText(step.Value);
                } else if (step.Type == FlowTransferType::NPC_LookAt || step.Type == FlowTransferType::NPC_Animation) {
                    RequireNPC(step.Value);
                }
            }
        }
    }

    // Checks each row by itself and its place against the row before. An id is compared only with
    // its predecessor, so the rows must be walked in table order.
    void CheckStory(const GameFlowSetting& story, int firstChapter, int lastChapter) {
        const GameFlowInfo* previous = nullptr;
        for (const GameFlowInfo& flow : story.Infos) {
            At(story.ResourcePath(), std::to_string(flow.GameFlowId.Id));
            CheckPlace(flow,
                       previous ? previous->GameFlowId : GameFlowId(static_cast<Chapter>(firstChapter - 1), 0, 0));
            CheckUnlocks(flow, story);
            CheckKind(flow);
            CheckKeys(flow);
            previous = &flow;
        }
        // Together with the rule against gaps, a right last chapter means that none is lacking in
        // between. An empty table has no previous row and breaks both rules.
        Require(previous && previous->Chapter() == static_cast<Chapter>(lastChapter), "the story lacks chapters");
        Require(previous && IsOneOf(previous->Type, {GameFlowType::Cinema, GameFlowType::Quote}),
                "a story ends on a cinema or a quote");
    }

    // Allows three ways on from the row before. After chapter 2, step 3, group 1 may come a higher
    // group of step 3, or step 4 group 1, or chapter 3 step 1 group 1. Step 5, or step 4 beginning
    // with group 2, is reported.
    void CheckPlace(const GameFlowInfo& flow, GameFlowId previous) {
        const GameFlowId id = flow.GameFlowId;
        const bool isSameStep = id > previous && id.Chapter() == previous.Chapter() && id.Step() == previous.Step();
        const bool isNextStep = id == GameFlowId(previous.Chapter(), previous.Step() + 1, 1);
        const bool isNextChapter =
            id == GameFlowId(static_cast<Chapter>(static_cast<int>(previous.Chapter()) + 1), 1, 1);
        Require(isSameStep || isNextStep || isNextChapter,
                "rows go in id order, without gaps, and each step has a group 1");
        // The first row of a chapter also stands for the chapter as a whole, so the chapter's room
        // is checked here once.
        if (isNextChapter) {
            Require(IsOneOf(flow.Type, {GameFlowType::ChapterTitle, GameFlowType::Quote}),
                    "a chapter opens with a title or a quote");
            RequireRoom(PanoramicManager::GetPanoramic(id.Chapter()));
        }
    }

    // At least one row of the step must wait for nothing, or no row could ever open the others.
    // The test runs for each row, so a step without an open row is reported once for every row in
    // it.
    void CheckUnlocks(const GameFlowInfo& flow, const GameFlowSetting& story) {
        const auto isInStep = [&](const GameFlowInfo& other) {
            return other.Chapter() == flow.Chapter() && other.Step() == flow.Step();
        };
        const auto isOpen = [&](const GameFlowInfo& other) { return isInStep(other) && other.UnlockIds.empty(); };
        Require(std::ranges::any_of(story.Infos, isOpen), "its step needs a row without UnlockIds");
        for (const int id : flow.UnlockIds) {
            const auto key = std::ranges::find(story.Infos, GameFlowId(id), &GameFlowInfo::GameFlowId);
            // The comparison with end comes first and guards the uses of key after it. An id from
            // another step is refused even if the row exists.
            Require(key != story.Infos.end() && isInStep(*key) &&
                        !IsOneOf(key->Type, {GameFlowType::Panoramic, GameFlowType::GameFlow}),
                    "UnlockIds stay within the step, and never name a Panoramic or GameFlow row");
        }
    }

    // Value means something else for each type, so each case looks it up in a different table. The
    // returns leave the function with Require's void result; there is no default, and a new type
    // needs a case of its own.
    void CheckKind(const GameFlowInfo& flow) {
        const std::string& value = flow.Value;
        if (IsOneOf(flow.Type, {GameFlowType::Cinema, GameFlowType::Quote, GameFlowType::ChapterTitle})) {
            Require(flow.IsAuto && !flow.TransitionEnter.empty() && !flow.TransitionExit.empty(),
                    "it must be IsAuto, and name both transitions");
        }
        switch (flow.Type) {
            case GameFlowType::Cinema:
                return Require(HasKey(m_settings.CinemaInfos(), value), "there is no cinema " + value);
            case GameFlowType::Quote:
                return RequireText(value);
            case GameFlowType::ChapterTitle:
                return Require(ParseEnum<Chapter>(value).has_value(), "there is no chapter " + value);
            case GameFlowType::Puzzle:
                return CheckPuzzle(flow);
            case GameFlowType::Transfer:
                return Require(HasKey(m_settings.FlowTransferSetting().Infos, value), "there is no transfer " + value);
            // Besides the NPC itself, its hint text must exist, under a key made from the NPC's
            // name.
            case GameFlowType::NPC_Click:
                Require(flow.IsAuto && m_presentNPCs.contains({flow.Chapter(), value}),
                        "it must be IsAuto, and name an NPC of its chapter");
                return RequireText(LanguageManager::GetHintKey("NPC", value));
            case GameFlowType::Panoramic: {
                const PanoramicInfo* room = m_settings.PanoramicSetting().GetInfo(value);
                return Require(room && room->Type == PanoramicType::Memory, "it must name a memory scene");
            }
            case GameFlowType::Transfer_EnterPanoramic:
                // Both halves come from earlier walks: the playable sequence from CheckScene, the
                // door from an IsTrigger step in the same chapter.
                return Require(m_roomsWithTransfer.contains(value) && m_npcActions.contains({flow.Chapter(), value}),
                               "its room needs a transfer sequence, and a door that leads there");
            case GameFlowType::GameFlow:
                return;
            case GameFlowType::Unknown:
                return Require(false, "it has no Type");
        }
    }

    void CheckPuzzle(const GameFlowInfo& flow) {
        const PuzzleInfo* puzzle = FindPuzzle(flow.Value);
        // Continue replays a puzzle without IsOverPass only if the device remembers it as passed,
        // so a necessary one must not depend on that record.
        Require(!flow.IsNecessary || flow.IsOverPass, "a necessary puzzle needs IsOverPass");
        if (flow.Group() == 1 && !flow.IsAuto) {  // Only the first flow of a step is hinted at.
            RequireText(LanguageManager::GetHintKey("Puzzle", flow.Value));
        }
        // One that has a transition but is not IsAuto is opened from another puzzle of its step.
        const bool isFadedIn = flow.IsTransition && !flow.TransitionEnter.empty() && (flow.IsAuto || flow.Group() > 1);
        const bool isTapped = m_npcActions.contains({flow.Chapter(), flow.Value});
        // This mirrors PuzzleStart_Common, which shows a puzzle only through a transition or a
        // tapped NPC. A row in group 1 with a transition but without IsAuto doesn't count as faded
        // in and needs a tap. An unknown puzzle passes here, as FindPuzzle has already reported
        // it.
        Require(!puzzle || !puzzle->IsPreload() || isFadedIn || isTapped,
                "neither an NPC step nor a transition starts it");
    }

    void CheckKeys(const GameFlowInfo& flow) {
        // An empty transition is fine here; the types that must name both are held to it in
        // CheckKind.
        for (const std::string& key : {flow.TransitionEnter, flow.TransitionExit}) {
            Require(key.empty() || HasKey(m_settings.TransitionSetting().Infos, key), "there is no transition " + key);
        }
        // Only the existence of the items is checked, not whether a used one was gained before.
        for (const auto* items : {&flow.Enter_Using, &flow.Enter_Getting, &flow.End_Getting}) {
            for (const std::string& item : *items) {
                Require(HasKey(m_settings.ItemInfos(), item), "there is no item " + item);
            }
        }
        // Results of other types aren't looked at, so their values go unchecked.
        for (const GameFlowResult& result : flow.Results) {
            const ActionType type = result.Action.Type;
            if (type == ActionType::Panoramic_Enter) {
                RequireRoom(result.Action.Value);
            } else if (type == ActionType::OS_Lower || type == ActionType::OS_Upper) {
                RequireText(result.Action.Value);
            }
        }
    }

    ContentCheck& m_check;
    SettingManager& m_settings = SettingManager::I();
    std::string m_file;
    std::string m_row;
    // NPC key to the room that holds it. It covers all rooms, so a key is unique across the whole
    // game.
    std::map<std::string, std::string> m_roomOfNPC;
    std::set<std::string> m_roomsWithTransfer;
    std::set<std::pair<Chapter, std::string>> m_presentNPCs;
    std::set<std::pair<Chapter, std::string>> m_npcActions;  ///< The puzzles and rooms that a tap leads to.
};

// Makes a new StoryCheck for each run, so the sets start empty and no NPC from an earlier run
// counts as placed twice.
void CheckStoryContent(ContentCheck& check) { StoryCheck(check).Run(); }

}  // namespace

REGISTER_CONTENT_RULE(CheckStoryContent);

}  // namespace Marlo
