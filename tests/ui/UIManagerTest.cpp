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
    Screens().LoadOutgame([&] { ++second; });
    RunFor(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(CountLines(LogLines(), "Duplicate loading"), 1);
    EXPECT_EQ(Screens().Outgame->Canvas().GetCamera(), Screens().Camera());

    Screens().UnloadOutgame();
    Screens().UnloadOutgame();
    RunFor(0.1f);
    EXPECT_FALSE(Screens().Outgame);
    Screens().LoadOutgame([&] { ++second; });
    RunFor(1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Screens().Owner().FindAllEndingWith("Outgame(Clone)").size(), 1);
}

TEST_F(UIManagerTest, AMenuThatCannotBeMadeCanBeAskedForAgain) {
    WriteAsset("UI/Outgame.template.json", R"({"name": "Outgame", "Canvas": {}})");
    int loaded = 0;
    Screens().LoadOutgame([&] { ++loaded; });
    RunFor(1);
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(Screens().IsLoading);
}

TEST_F(UIManagerTest, TemplatesAreReadAheadAfterThoseThatTheyPlaceAndEachOnce) {
    WriteAsset("Ahead/Leaf.template.json", R"({"name": "Leaf"})");
    WriteAsset("Ahead/Row.template.json", R"({"template": "Ahead/Leaf", "children": [{"template": "Ahead/Leaf"}]})");
    WriteAsset("Ahead/Page.template.json", R"({"children": [{"template": "Ahead/Row"}, {"template": "Ahead/Gone"},
        {"name": "Deep", "overrides": {"X": {"template": "Ahead/Loop"}}}], "template": "Ahead/Leaf"})");
    WriteAsset("Ahead/Loop.template.json", R"({"children": [{"template": "Ahead/Loop"}, {"template": "Ahead/Page"}]})");
    EXPECT_THAT(TemplatesPlacedFirst("Ahead/Page"),
                testing::ElementsAre("Ahead/Leaf", "Ahead/Row", "Ahead/Loop", "Ahead/Page"));
    EXPECT_THAT(TemplatesPlacedFirst("Ahead/Gone"), testing::IsEmpty());
}

}  // namespace

}  // namespace Marlo::UI
