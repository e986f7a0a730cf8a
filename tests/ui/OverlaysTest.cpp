#include "platform/achievements/AchievementManager.h"
#include "services/input/BackController.h"
#include "services/input/InputManager.h"
#include "ui/IngameUI.h"
#include "ui/ScreensTest.h"
#include "ui/overlays/DialogHandler.h"
#include "ui/overlays/LoadingHandler.h"
#include "ui/overlays/MaskHandler.h"
#include "ui/overlays/OSManager.h"
#include "ui/overlays/TutorialHandler.h"

namespace Marlo::UI {

namespace {

using OverlaysTest = ScreensTest;

TEST_F(OverlaysTest, TheLoadingCounterStopsAtTheProgressAndCompletesOnce) {
    OpenMenu();
    int completions = 0;
    Screens().Loading().Show(true, 0, [&] { ++completions; });
    Screens().Loading().SetRatio(0.5f);
    RunFor(2);
    EXPECT_EQ(TextOf("Sheet/Number"), "50");
    Screens().Loading().SetRatio(1.5f);
    RunFor(2);
    EXPECT_EQ(TextOf("Sheet/Number"), "100");
    EXPECT_EQ(completions, 1);
}

TEST_F(OverlaysTest, ALineThatIsCutShortNeverCallsBack) {
    IngameUI& hud = OpenHud();
    std::string heard;
    hud.ShowOS("No/Such/Line", OSLayer::Lower, 0, [&] { heard += "unknown "; });
    hud.ShowOS("Tutorial/Look", OSLayer::Lower, 0, [&] { heard += "first "; });
    RunFor(1);
    hud.ShowOS("Tutorial/Close", OSLayer::Lower, 0, [&] { heard += "second"; });
    RunFor(6);
    EXPECT_EQ(heard, "unknown second");
}

TEST_F(OverlaysTest, TheBlockMaskAnswersOneTapWithItsLatestCallbackAndStaysWhileAnyoneHoldsIt) {
    IngameUI& hud = OpenHud();
    SceneObject& book = Make(R"({"name": "Book"})");
    SceneObject& puzzle = Make(R"({"name": "Puzzle"})");
    std::string heard;
    hud.ShowBlockMask(book, [&] { heard += "book "; });
    hud.ShowBlockMask(puzzle, [&] { heard += "first "; });
    hud.ShowBlockMask(puzzle, [&] { heard += "second "; });
    Tap("LowerMask");
    Tap("LowerMask");
    EXPECT_EQ(heard, "second ");

    hud.HiddenBlockMask(puzzle);
    EXPECT_TRUE(Named("LowerMask").IsActive());
    EXPECT_TRUE(Inputs::HasAny(InputManager::I()->LockType(), Inputs::LockType::Click));
    Tap("LowerMask");
    EXPECT_EQ(heard, "second book ");

    hud.HiddenBlockMask(puzzle);
    EXPECT_TRUE(Named("LowerMask").IsActive());
    hud.HiddenBlockMask(book);
    EXPECT_FALSE(Named("LowerMask").IsActive());
    EXPECT_FALSE(Inputs::HasAny(InputManager::I()->LockType(), Inputs::LockType::Click | Inputs::LockType::Zoom));

    // A holder that is destroyed without letting go: the next tap finds nobody, and the mask goes down.
    hud.ShowBlockMask(puzzle, [&] { heard += "gone"; });
    puzzle.Destroy();
    Step();
    Tap("LowerMask");
    EXPECT_FALSE(Named("LowerMask").IsActive());
    EXPECT_EQ(heard, "second book ");
}

TEST_F(OverlaysTest, ThePaintingTutorialHoldsTheBackKeyUntilItEndsOrIsUnloaded) {
    int backs = 0;
    BackController::Register(BackPriority::Panoramic, [&] { ++backs; });
    OpenHud().Tutorial().ShowMainPainting();
    PressBack();
    Tap("OpenBook", 5);
    Tap("CloseBook");
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(Named("Tutorial/Paint").IsActive());
    PressBack();
    EXPECT_EQ(backs, 1);

    Screens().Ingame->Tutorial().ShowMainPainting();
    Screens().UnloadIngame();
    Step();
    PressBack();
    EXPECT_EQ(backs, 2);
}

TEST_F(OverlaysTest, TheEndingRunsToItsThanksAndCanBeSkipped) {
    AchievementManager::Init();
    for (const bool isSkipped : {false, true}) {
        int completions = 0;
        Await([&](Action loaded) { Screens().CommonUI->ShowEnding(loaded, [&] { ++completions; }); });
        ASSERT_TRUE(RunUntil([] { return Named("Roll").IsActive(); }));
        RunFor(SETTLE_TIME);
        if (isSkipped) {
            Tap("Skip");
            Tap("Confirm");
        } else {
            ASSERT_TRUE(RunUntil([] { return Named("Thanks").IsActive(); }));
        }
        RunFor(isSkipped ? 3 : 11);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Named("Stage").ChildCount(), 0);
        EXPECT_FALSE(Named("Dialog/Blur").IsActive());
    }
}

}  // namespace

}  // namespace Marlo::UI
