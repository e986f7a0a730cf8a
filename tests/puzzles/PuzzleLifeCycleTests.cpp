#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "game/GameTest.h"
#include "game/npc/NPCManager.h"
#include "puzzles/framework/PuzzleManager.h"
#include "puzzles/framework/PuzzleOneTouch.h"
#include "services/views/ViewManager.h"

namespace Marlo {
namespace {

using enum ActionType;

constexpr const char* ONE_TOUCH = "Day/OneTouch";

/// The game, with the one-touch puzzle as one step of its story and a tap on the palette as the other.
class PuzzleLifeCycleTest : public GameTest {
protected:
    void PlayWithPuzzleDue(bool isDue) {
        constexpr const char* PUZZLE = R"("Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true)";
        constexpr const char* PALETTE = R"("Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true)";
        Play(fmt::format(R"({{"GameFlowId": 10101, {}}}, {{"GameFlowId": 10201, {}}})", isDue ? PUZZLE : PALETTE,
                         isDue ? PALETTE : PUZZLE));
    }

    [[nodiscard]] bool IsShown() {
        return RunUntil([] {
            return PuzzleManager::I()->ActivatedPuzzleKey() == ONE_TOUCH && ViewManager::I()->PuzzleView().Opaque();
        });
    }

    void TapScreen() {
        for (const auto action : {FingerInput::Action::Down, FingerInput::Action::Up}) {
            Input::Push(FingerInput{action, Screen::Size() / 2.f, 0});
            Step();
        }
    }
};

TEST_F(PuzzleLifeCycleTest, ASolvedPuzzlePreloadsAtOnceAndEndsAfterItsDelay) {
    PlayWithPuzzleDue(true);
    NPCManager::I().GetHandler("Studio/Easel")->OnClick();
    ASSERT_TRUE(IsShown());
    const float success = PuzzleManager::I()->GetInfo(ONE_TOUCH)->Time.Success;
    const int preloads = Raised(Preload_NextStep, "");

    auto& puzzle = dynamic_cast<PuzzleOneTouch&>(*PuzzleManager::I()->ActivavedPuzzleController());
    puzzle.TriggerOneTouchPuzzleEnd();
    puzzle.TriggerOneTouchPuzzleEnd();
    EXPECT_EQ(Raised(Preload_NextStep, ""), preloads + 1);
    RunFor(success - 0.1f);
    EXPECT_EQ(Raised(Puzzle_End, ONE_TOUCH), 0);
    RunFor(0.2f);
    EXPECT_EQ(Raised(Puzzle_End, ONE_TOUCH), 1);
    EXPECT_TRUE(Reaches(10201));
    EXPECT_TRUE(PuzzleManager::I()->IsPassPuzzle(ONE_TOUCH));
}

TEST_F(PuzzleLifeCycleTest, APuzzleThatIsNotDueYetIsLeftByTheFirstTapOnly) {
    PlayWithPuzzleDue(false);
    const PuzzleInfo& row = *PuzzleManager::I()->GetInfo(ONE_TOUCH);
    ASSERT_EQ(row.IsEnterBefore, PuzzleEnterType::ClickToExit);
    NPCManager::I().GetHandler("Studio/Easel")->OnClick();
    ASSERT_TRUE(IsShown());

    TapScreen();
    TapScreen();
    EXPECT_EQ(Raised(Puzzle_Pending, ONE_TOUCH), 0);
    RunFor(row.Time.ClickToExit + 0.1f);
    EXPECT_EQ(Raised(Puzzle_Pending, ONE_TOUCH), 1);
    EXPECT_TRUE(RunUntil([] { return PuzzleManager::I()->ActivatedPuzzleKey().empty(); }));
    EXPECT_EQ(PuzzleManager::I()->GetState(ONE_TOUCH), PuzzleState::Before);
    EXPECT_EQ(Flow(), 10101);
}

}  // namespace
}  // namespace Marlo
