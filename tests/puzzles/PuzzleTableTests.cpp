/*
 * Checks how the puzzle manager keeps states, raises pass events and saves optional puzzles, using
 * a small table in place of the game's own. The fixture writes the table and starts recording
 * action events; a test then places the manager itself, which leaves room to rewrite the table
 * first.
 */
#include "game/flow/GameFlowInfo.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/events/ActionEvent.h"
#include "services/save/DeviceCacher.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PuzzleTableTest : public EngineTest {
protected:
    PuzzleTableTest() {
        // A puzzle's key is its group and target joined by a slash, such as Day/A. The pass event
        // names two keys and must wait for both.
        WriteAsset("Settings/PuzzleSetting.json", R"({"type": "PuzzleSetting",
            "Groups": [{"Group": "Day", "Infos": [{"Target": "A"}, {"Target": "B"}, {"Target": "Page", "NotebookState": "Puzzle"}]}],
            "PassActionEvents": [{"PuzzleKeys": ["Day/A", "Day/B"], "ActionEvents": [{"Type": "PlaySFX", "Value": "Both"}]}]})");
        DeviceCacher::Init(true);
        DomainEvents::Register<ActionEvent>(
            {this, [this](const ActionEvent& event) { m_raised.push_back(event.Value); }});
    }

    static PuzzleManager& PlaceManager() {
        Make(R"({"name": "Puzzles", "template": "Puzzles/Manager"})");
        return *PuzzleManager::I();
    }

    std::vector<std::string> m_raised;
};

TEST_F(PuzzleTableTest, APassEventWaitsForAllItsPuzzles) {
    PuzzleManager& puzzles = PlaceManager();
    puzzles.PassPuzzle("Day/A");
    EXPECT_THAT(m_raised, IsEmpty());
    puzzles.PassPuzzle("Day/B");
    // Passing a puzzle outside the pair must not raise the event again.
    puzzles.PassPuzzle("Day/Page");
    EXPECT_THAT(m_raised, ElementsAre("Both"));
}

TEST_F(PuzzleTableTest, OnlyAnOptionalPuzzleIsSaved) {
    PuzzleManager& puzzles = PlaceManager();
    GameFlowInfo step;
    step.Type = GameFlowType::Puzzle;
    step.Value = "Day/A";
    step.IsOverPass = false;
    step.IsNecessary = true;
    puzzles.PassPuzzle("Day/A", &step);
    step.IsNecessary = false;
    // The step still names Day/A, so passing Day/B with it saves nothing although the step is now
    // optional.
    puzzles.PassPuzzle("Day/B", &step);
    EXPECT_THAT(DeviceCacher::GetUnnecessaryPuzzles(), IsEmpty());
    // Day/A was passed before as a necessary step; passing it again as an optional one still saves
    // it.
    puzzles.PassPuzzle("Day/A", &step);
    EXPECT_THAT(DeviceCacher::GetUnnecessaryPuzzles(), ElementsAre("Day/A"));
}

TEST_F(PuzzleTableTest, OnlyADuePuzzleIsSkippedAndANewChapterKeepsTheStates) {
    PuzzleManager& puzzles = PlaceManager();
    puzzles.CurrentPuzzle("Day/A");
    puzzles.SkipPuzzle("Day/A");
    // Day/B was not made current, so this skip is ignored and its state stays Before.
    puzzles.SkipPuzzle("Day/B");
    puzzles.Init(Chapter::Ch2, false);
    EXPECT_EQ(puzzles.GetState("Day/A"), PuzzleState::Skip);
    EXPECT_EQ(puzzles.GetState("Day/B"), PuzzleState::Before);
    // With true, the same call clears the states; with false, it kept them.
    puzzles.Init(Chapter::Ch2, true);
    EXPECT_EQ(puzzles.GetState("Day/A"), PuzzleState::Before);
}

TEST_F(PuzzleTableTest, NotebookPuzzlesAndUnknownKeysAreNeverLoaded) {
    PuzzleManager& puzzles = PlaceManager();
    for (const char* key : {"Day/Page", "Day/Nothing"}) {
        // The callback fails the test if it runs, and the steps after the loop give a late load
        // time to show itself.
        puzzles.Load(key, true, [key] { ADD_FAILURE() << key; });
    }
    Step(5);
}

TEST_F(PuzzleTableTest, OfTwoRowsWithOneKeyTheFirstCounts) {
    WriteAsset("Settings/PuzzleSetting.json", R"({"type": "PuzzleSetting", "Groups": [{"Group": "Day", "Infos": [
        {"Target": "A", "ExtraType": "PanoramicPuzzle"}, {"Target": "A"}]}]})");
    PlaceManager();
    // The second row has no extra type, so this value can come just from the first; the repeated
    // key is reported as one error.
    EXPECT_EQ(PuzzleManager::GetPuzzleExtraType("Day/A"), PuzzleExtraType::PanoramicPuzzle);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Day/A")));
}

}  // namespace
}  // namespace Marlo
