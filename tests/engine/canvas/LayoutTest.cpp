/*
 * Builds small scenes from JSON, lets the layout components place the children and compares the
 * resulting rectangles. Positions go through AreaOf, which moves the origin to the middle of the
 * screen, so the expected numbers follow from sizes, padding and spacing. A change made after Put
 * is followed by a Step before it is measured.
 */
#include "CanvasTest.h"
#include "engine/canvas/Text.h"

namespace Engine {
namespace {

using LayoutTest = CanvasTest;

/// Measured from the middle of the screen.
Rect AreaOf(const SceneObject& object) {
    // Corners 0 and 2 are diagonally opposite, so these two give the whole rectangle.
    const auto corners = object.GetTransform().WorldCorners();
    const Vec2 middle = Screen::Size() / 2.0f;
    return Rect::FromCorners(Vec2(corners[0]) - middle, Vec2(corners[2]) - middle);
}

TEST_F(LayoutTest, ARowGrowsWithItsTextAndClosesUpOverHiddenChildren) {
    SceneObject& row = Put(R"({"size": [0, 100], "pivot": [0, 0], "ContentSizeFitter": {"fitWidth": true},
        "HorizontalLayoutGroup": {"spacing": 10, "padding": [5, 0, 15, 0], "controlWidth": true, "childAlignment": "Left"},
        "children": [{"name": "Word", "size": [0, 40], "Text": {"text": "语言", "fontSize": 30}},
                     {"name": "Icon", "size": [20, 20]}]})");
    // Two characters of 30 make the word 60 wide, so the row is 5 + 60 + 10 + 20 + 15 = 110. The
    // icon starts at 5 + 60 + 10 = 75.
    EXPECT_EQ(AreaOf(row), (Rect{0, 0, 110, 100}));
    EXPECT_EQ(AreaOf(row.Child(1)), (Rect{75, 40, 20, 20}));

    row.GetComponentInChildren<Text>()->SetText("简体中文");
    Step();
    EXPECT_EQ(AreaOf(row.Child(1)).x, 135);
    row.Child(0).SetActive(false);
    Step();
    // The hidden word takes its spacing with it: 5 + 20 + 15.
    EXPECT_EQ(AreaOf(row).width, 40);
}

TEST_F(LayoutTest, AColumnGivesWrappedTextItsHeightAndLeavesMovedChildrenAlone) {
    SceneObject& column = Put(R"({"size": [100, 0], "pivot": [0, 1], "ContentSizeFitter": {"fitHeight": true},
        "VerticalLayoutGroup": {"controlWidth": true, "expandWidth": true, "controlHeight": true},
        "children": [{"Text": {"text": "潮水涨了", "fontSize": 50}},
                     {"LayoutElement": {"ignoreLayout": true}, "size": [500, 500]},
                     {"LayoutElement": {"preferredHeight": 30}}]})");
    // At size 50 two characters fit into 100, so the text wraps to two lines, 120 high together,
    // and this child spans -120 to -150.
    EXPECT_EQ(AreaOf(column.Child(2)), (Rect{0, -150, 100, 30}));

    column.Child(2).GetTransform().SetAnchoredPosition({7, 7});
    Step();
    EXPECT_EQ(column.Child(2).GetTransform().AnchoredPosition(), Vec2(7));
}

TEST_F(LayoutTest, AGridWrapsAndAnAspectFitterKeepsProportions) {
    SceneObject& grid = Put(R"({"size": [110, 200], "pivot": [0, 1], "children": [{}, {}, {}],
                                "GridLayoutGroup": {"cellSize": 50, "spacing": 10}})");
    EXPECT_EQ(AreaOf(grid.Child(1)), (Rect{60, -50, 50, 50}));
    // Two cells and a gap fill the 110 exactly, so the third starts a row whose lower edge is at
    // -(50 + 10 + 50).
    EXPECT_EQ(AreaOf(grid.Child(2)), (Rect{0, -110, 50, 50}));

    EXPECT_EQ(AreaOf(Put(R"({"AspectRatioFitter": {"aspectRatio": 1}})")).Size(), Vec2(720));
    EXPECT_EQ(AreaOf(Put(R"({"AspectRatioFitter": {"aspectRatio": 1, "cover": true}})")).Size(), Vec2(1280));
}

}  // namespace
}  // namespace Engine
