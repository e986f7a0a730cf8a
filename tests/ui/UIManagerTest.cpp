/*
 * Checks how the UI manager loads and unloads the menu, and in which order templates and their
 * pictures are read ahead. The menu tests count callbacks to tell a load that arrived from one
 * that was dropped or failed. The order test writes small templates that place each other and
 * compares the whole list.
 */
#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "ui/OutgameUI.h"
#include "ui/ScreensTest.h"
#include "ui/TemplateLoading.h"

namespace Marlo::UI {

namespace {

using UIManagerTest = ScreensTest;

long CountLines(const std::vector<std::string>& lines, std::string_view wanted) {
    return std::ranges::count(lines, wanted);
}

TEST_F(UIManagerTest, ASecondMenuLoadIsDroppedUntilTheFirstArrives) {
    int first = 0;
    int second = 0;
    Screens().LoadOutgame([&] { ++first; });
    // Asked for while the first load is under way, so it is dropped with a log line and its
    // callback is never called.
    Screens().LoadOutgame([&] { ++second; });
    RunFor(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(CountLines(LogLines(), "Duplicate loading"), 1);
    EXPECT_EQ(Screens().Outgame->Canvas().GetCamera(), Screens().Camera());

    Screens().UnloadOutgame();
    // Unloading what is already being unloaded must do no harm, and a new load afterwards must
    // leave exactly one menu.
    Screens().UnloadOutgame();
    RunFor(0.1f);
    EXPECT_FALSE(Screens().Outgame);
    Screens().LoadOutgame([&] { ++second; });
    RunFor(1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Screens().Owner().FindAllEndingWith("Outgame(Clone)").size(), 1);
}

TEST_F(UIManagerTest, AMenuThatCannotBeMadeCanBeAskedForAgain) {
    // Replaces the shipped menu with a template from which the menu cannot be built.
    WriteAsset("UI/Outgame.template.json", R"({"name": "Outgame", "Canvas": {}})");
    int loaded = 0;
    Screens().LoadOutgame([&] { ++loaded; });
    RunFor(1);
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(loaded, 0);
    // The failure is logged and never calls back, but no load may stay pending, so that the menu
    // can be asked for again.
    EXPECT_FALSE(Screens().IsLoading);
}

TEST_F(UIManagerTest, TemplatesAreReadAheadAfterThoseThatTheyPlaceAndThePicturesTheyNameAndEachOnce) {
    WriteAsset("Ahead/Leaf.template.json", R"({"name": "Leaf", "Image": {"sprite": "Art/UI/Kit/Gulls"}})");
    WriteAsset("Ahead/Row.template.json", R"({"template": "Ahead/Leaf", "children": [{"template": "Ahead/Leaf"}],
        "Image": {"sprite": "Art/UI/Kit/Gulls"}, "Label": {"m_target": "/Row", "m_text": "Art/None"}})");
    WriteAsset("Ahead/Page.template.json", R"({"children": [{"template": "Ahead/Row"}, {"template": "Ahead/Gone"},
        {"name": "Deep", "overrides": {"X": {"template": "Ahead/Loop", "Image": {"sprite": "Art/UI/Kit/Panel"}}}}],
        "template": "Ahead/Leaf"})");
    // Places itself and the page that places it, so the search must remember what it has visited
    // or it would never end.
    WriteAsset("Ahead/Loop.template.json", R"({"children": [{"template": "Ahead/Loop"}, {"template": "Ahead/Page"}]})");
    const auto picture = [](const char* path) { return ContentToRead{path, true}; };
    const auto placed = [](const char* path) { return ContentToRead{path, false}; };
    // The page places the row, the row places the leaf, and the leaf names the gulls, so the list
    // starts from the gulls. They come once although the row names them too. "Art/None" is only a
    // label's text and "Ahead/Gone" has no file, so both are left out. The loop is found inside
    // `overrides`.
    EXPECT_THAT(TemplatesPlacedFirst("Ahead/Page", Resources::Folders()),
                testing::ElementsAre(picture("Art/UI/Kit/Gulls"), placed("Ahead/Leaf"), placed("Ahead/Row"),
                                     placed("Ahead/Loop"), picture("Art/UI/Kit/Panel"), placed("Ahead/Page")));
    EXPECT_THAT(TemplatesPlacedFirst("Ahead/Gone", Resources::Folders()), testing::IsEmpty());
}

}  // namespace

}  // namespace Marlo::UI
