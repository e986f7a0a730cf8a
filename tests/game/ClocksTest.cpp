/*
 * Checks the hint countdown and the chapter clock by running engine time and reading what they
 * count or save.
 */
#include "game/flow/FlowAnalytics.h"
#include "game/flow/GameFlowTimer.h"
#include "services/save/DeviceCacher.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

using ClocksTest = EngineTest;

TEST_F(ClocksTest, ARunningCountdownIsNotReplacedAndRepeatsUntilPaused) {
    GameFlowTimer timer;
    int hints = 0;
    const auto runFor = [&](float seconds) {
        RunFor(seconds);
        timer.OnTimer();
    };
    timer.OnStart(2, true, [&] { ++hints; });
    // This start comes while the first countdown runs and must be ignored: if its callback ever
    // ran, hints would jump by 100.
    timer.OnStart(0, false, [&] { hints += 100; });
    runFor(1.5f);
    EXPECT_EQ(hints, 0);
    runFor(1);
    runFor(2.5f);
    EXPECT_EQ(hints, 2);
    timer.Pause(false);
    runFor(5);
    EXPECT_EQ(hints, 2);
}

TEST_F(ClocksTest, ChapterTimeIsCountedOnceAndAReportIsFinal) {
    DeviceCacher::Init(true);
    ChapterSpentAnalytics clock;
    clock.OnFlowChanged(GameFlowId(10101));
    RunFor(2.5f);
    clock.OnGameQuit();
    RunFor(10);  // In the menu.
    clock.Init(Chapter::Ch1);
    RunFor(1.5f);
    clock.OnGameQuit();
    // The played stretches of 2.5 and 1.5 seconds are saved as 5 whole seconds. The 10 in the menu
    // would bring it to 14 or more.
    EXPECT_EQ(DeviceCacher::GetAnalyticChapterTime(Chapter::Ch1), 5);

    clock.Init(Chapter::Ch1);
    clock.OnChapterEnd(Chapter::Ch1);
    clock.OnGameQuit();
    EXPECT_EQ(DeviceCacher::GetAnalyticChapterTime(Chapter::Ch1), ChapterSpentAnalytics::COMPLETE);
}

}  // namespace
}  // namespace Marlo
