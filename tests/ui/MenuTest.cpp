/*
 * Plays the main menu through taps and back presses and checks which chapters, pages and scenery
 * are showing. Progress is written to the device save before the menu opens, since the menu's
 * state is expected to follow from it. Many tests depend on timing: a short or zero time after a
 * tap leaves an animation under way, so that the next input lands in the middle of it.
 */
#include "engine/canvas/CanvasGroup.h"
#include "services/Chapter.h"
#include "services/save/DeviceCacher.h"
#include "services/save/SaveRecords.h"
#include "ui/ScreensTest.h"
#include "ui/menu/MenuChapterItem.h"
#include "ui/menu/MenuHandler.h"
#include "ui/menu/MenuPageItem.h"
#include "ui/menu/MenuSettingHandler.h"
#include "ui/overlays/DialogHandler.h"

namespace Marlo::UI {

namespace {

using MenuTest = ScreensTest;
using enum MenuChapterState;

// Chapter three is passed and the player stands in chapter four, so cards one to four are open and
// the fourth is selected.
void ReachChapterFour() {
    DeviceCacher::SavePassChapter(FlowMode::Ingame, Chapter::Ch3);
    DeviceCacher::SaveFlowData(FlowMode::Ingame, FlowData(Chapter::Ch4, 2));
}

std::vector<MenuChapterState> ChapterStates(const MenuHandler& menu) {
    std::vector<MenuChapterState> states;
    for (const MenuChapterItem* item : menu.GetComponentsInChildren<MenuChapterItem>()) {
        // States come in the order of the children, which the tests compare with the cards from
        // first to last.
        states.push_back(item->State);
    }
    return states;
}

TEST_F(MenuTest, OnlyReachedChaptersCanBeSelectedAndTheSceneryFollows) {
    ReachChapterFour();
    const MenuHandler& menu = OpenMenu();
    Tap("Options/Chapters");
    Tap("Card5");
    // Card five is still closed, so the tap changes nothing and four stays selected.
    EXPECT_EQ(ChapterStates(menu), std::vector({Open, Open, Open, Select, Close, Close}));

    Tap("Card2");
    EXPECT_EQ(ChapterStates(menu), std::vector({Open, Select, Open, Open, Close, Close}));
    EXPECT_TRUE(Named("Scenery/Day2").IsActive());
    EXPECT_FALSE(Named("Scenery/Day4").IsActive());

    PressBack();
    // Selecting a card was just a preview: leaving the page brings back the scenery of the saved
    // chapter.
    EXPECT_FALSE(Named("Scenery/Day2").IsActive());
    EXPECT_TRUE(Named("Scenery/Day4").IsActive());
}

TEST_F(MenuTest, AChangeOfDayNeverShowsAGapInTheScenery) {
    // A day's scenery, or -1 while it is hidden.
    const auto SceneryAlpha = [](int day) {
        const SceneObject& scene = Named("Scenery/Day" + std::to_string(day));
        // A hidden day gives -1, which no alpha can be, so it is told apart from one that is
        // active but fully transparent.
        return scene.IsActive() ? scene.GetComponent<CanvasGroup>()->Alpha() : -1;
    };
    ReachChapterFour();
    OpenMenu();
    Tap("Options/Chapters");

    // Day two lies below day four. Going down, day two is there at once and day four fades away over it; going up,
    // day four fades in over day two, which goes only once it is covered.
    for (const auto& [day, other] : {std::pair(2, 4), {4, 2}}) {
        SCOPED_TRACE(day);
        // A tenth of a second leaves the change half done. The second round starts from where the
        // first ended, with day two showing.
        Tap("Card" + std::to_string(day), 0.1f);
        // The lower day is opaque in both directions, so nothing behind the scenery shows through
        // the fading one.
        EXPECT_EQ(SceneryAlpha(2), 1);
        EXPECT_GT(SceneryAlpha(4), 0);
        EXPECT_LT(SceneryAlpha(4), 1);
        RunFor(1);
        EXPECT_EQ(SceneryAlpha(day), 1);
        EXPECT_EQ(SceneryAlpha(other), -1);
    }
}

TEST_F(MenuTest, PassedChaptersStayOpenAfterARestartFromTheFirst) {
    // Just the passed chapter is saved, with no position in the story, so the selection falls on
    // chapter one while the cards up to four stay open.
    DeviceCacher::SavePassChapter(FlowMode::Ingame, Chapter::Ch3);
    const MenuHandler& menu = OpenMenu();
    Tap("Options/Chapters");
    EXPECT_EQ(ChapterStates(menu), std::vector({Select, Open, Open, Open, Close, Close}));
}

TEST_F(MenuTest, ARestartAsksFirstAndStartsOnlyOnce) {
    ReachChapterFour();
    std::vector<Chapter> started;
    OpenMenu([&](Chapter chapter, float) { started.push_back(chapter); });
    Tap("NewGame");
    PressBack();
    EXPECT_FALSE(Screens().Dialog().IsShow());
    // Backing out of the dialog must leave the save as it was.
    EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch4);

    // So short a time leaves the dialog fading in, and the first Confirm must be ignored. That
    // tap's own time then lets the fade finish.
    Tap("NewGame", 0.05f);
    Tap("Confirm");
    EXPECT_TRUE(started.empty()) << "The dialog was still fading in";
    // No time passes after this tap, so the next one comes before the dialog can have gone. A
    // second start would add another entry to `started`.
    Tap("Confirm", 0);
    Tap("Confirm");
    EXPECT_EQ(started, std::vector({Chapter::Ch1}));
    EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch1);
}

TEST_F(MenuTest, AnImpatientBackKeyNeverStrandsAPage) {
    OpenMenu();
    // Chapters comes twice, so a page left in a bad state by an earlier round would show up in the
    // last.
    for (const std::string page : {"Chapters", "Settings", "About", "Chapters"}) {
        SCOPED_TRACE(page);
        Tap("Options/" + page);
        EXPECT_FALSE(Named("Options").IsActive());
        // The second press comes while the page is still leaving, and the tap on Chapters follows
        // soon after. Neither may open a page or keep the options away.
        PressBack(0.2f);
        PressBack(0.1f);
        Tap("Options/Chapters");
        EXPECT_TRUE(Named("Options").IsActive());
        EXPECT_TRUE(Named("Menu(Clone)/Logo").IsActive());
    }
}

TEST_F(MenuTest, AChapterPageThatIsSlowToLeaveStillLetsTheMenuGo) {
    OpenMenu();
    Tap("Options/Chapters");
    // The cards leave long after the options are back.
    MenuItemParamater slow;
    slow.MoveOutOffsetY = -160;
    // Three seconds for the cards to leave, against the four that follow the back press, so the
    // page is gone by the next tap.
    slow.MoveOut.Time = 3;
    Named("Chapters/Rack").GetComponent<MenuPageTweenItem>()->Init(slow);
    PressBack(4);
    Tap("Options/Settings");
    EXPECT_FALSE(Named("Options").IsActive());
    EXPECT_TRUE(Named("Menu(Clone)/Settings").IsActive());
}

TEST_F(MenuTest, TheSceneryThatComesBackAfterTheCardsLeaveHoldsTheMenuWhileItChanges) {
    ReachChapterFour();
    OpenMenu();
    Tap("Options/Chapters");
    Tap("Card2");
    MenuItemParamater slow;  // The options are back long before the cards are gone.
    slow.MoveOutOffsetY = -160;
    slow.MoveOut.Time = 3;
    Named("Chapters/Rack").GetComponent<MenuPageTweenItem>()->Init(slow);
    // No time passes here, so that the wait below stops at the very frame in which day four
    // returns.
    PressBack(0);
    // Asserted, because the taps below mean nothing unless the scenery is changing at that moment.
    ASSERT_TRUE(RunUntil([] { return Named("Scenery/Day4").IsActive(); }));
    Tap("Options/Settings");
    EXPECT_FALSE(Named("Menu(Clone)/Settings").IsActive()) << "the tap came while the day changed";
    // The same tap works now, since the time after the first one let the change finish.
    Tap("Options/Settings");
    EXPECT_TRUE(Named("Menu(Clone)/Settings").IsActive());
}

TEST_F(MenuTest, PassingTheStoryOffersTheSecondOneAndTheScenery) {
    // Chapter six is the last of the six cards, so passing it completes the story.
    DeviceCacher::SavePassChapter(FlowMode::Ingame, Chapter::Ch6);
    OpenMenu();
    EXPECT_TRUE(Named("SecondStory/Over").IsActive());
    Tap("Corners/Camera");
    EXPECT_FALSE(Named("SecondStory/Over").IsActive());
    Tap("Screenshot");
    EXPECT_FALSE(Named("Version").IsActive());
    // One press undoes both steps, the hidden version text and the hidden offer of the second
    // story.
    PressBack();
    EXPECT_TRUE(Named("Version").IsActive());
    EXPECT_TRUE(Named("SecondStory/Over").IsActive());
}

TEST(MenuVolume, RoundsToHundredthsWithTiesToEven) {
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes to the even 12, and
    // 37.5 to the even 38. 0.126 is no tie and rounds up to 0.13.
    for (const auto& [value, rounded] : {std::pair(0.004f, 0.f), {0.126f, 0.13f}, {0.125f, 0.12f}, {0.375f, 0.38f}}) {
        EXPECT_EQ(MenuSettingHandler::GetRound2Value(value), rounded);
    }
}

}  // namespace

}  // namespace Marlo::UI
