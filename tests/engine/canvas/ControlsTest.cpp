/*
 * Works a button, toggle, slider, scroll view and dropdown with a simulated finger and checks what
 * they report and how they look. Each test builds its control from JSON on the fixture's canvas,
 * sends presses, moves and releases that each run a few frames, and then reads values, colours or
 * positions. The points are chosen from the sizes in the JSON, so changing one means changing the
 * other.
 */
#include "CanvasTest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"

namespace Engine {
namespace {

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, AButtonDarkensWhileHeldAndClicksOnlyWhenInteractable) {
    Button& button = Put<Button>(R"({"CanvasGroup": {}, "Button": {"targetGraphic": "Face"},
                                     "children": [{"name": "Face", "size": [100, 100], "Image": {}}]})");
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });

    Press({0, 0});
    // The tint takes white down to about four fifths, and letting go restores it.
    EXPECT_EQ(ColorAt({0, 0}), "#ccc");
    Release({0, 0});
    EXPECT_EQ(ColorAt({0, 0}), "#fff");
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap({0, 0});
    // Made interactable again so that the second tap is stopped by the group alone. Either switch
    // is enough to keep a click from counting.
    button.SetInteractable(true);
    button.GetComponent<CanvasGroup>()->Interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

// The event is wired up in the template: the toggle's new state goes to SetActive on the lamp,
// which starts inactive. The mark is hidden at first, so the white background shows.
TEST_F(ControlsTest, AToggleShowsItsMarkAndPassesItsStateToContent) {
    Toggle& toggle = Put<Toggle>(R"({"size": [100, 100], "Image": {},
        "Toggle": {"checkmark": "Mark", "onValueChanged": {"on": "Lamp", "call": "SetActive"}},
        "children": [{"name": "Mark", "size": [50, 50], "Image": {"color": "#f00"}}, {"name": "Lamp", "active": false}]})");
    EXPECT_EQ(ColorAt({0, 0}), "#fff");
    Tap({0, 0});
    EXPECT_EQ(ColorAt({0, 0}), "#f00");
    EXPECT_TRUE(toggle.Owner().Find("Lamp")->IsActive());
}

// The slider is 400 wide, so -100 is a quarter of the way along and gives 0.25 * 8 = 2, with the
// knob right under the finger.
TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = Put<Slider>(R"({"size": [400, 40], "Image": {}, "Slider": {"handle": "Knob", "maxValue": 8},
                                     "children": [{"name": "Knob"}]})");
    std::vector<float> heard;
    slider.OnValueChanged.Add([&](float value) { heard.push_back(value); });

    Press({-100, 0});
    EXPECT_FLOAT_EQ(slider.Owner().Child(0).GetTransform().LocalPosition().x, -100);
    MoveTo({500, 200});
    // Still past the end, so the value stays at 8 and listeners are not called a second time.
    MoveTo({600, 200});
    Release({600, 200});
    EXPECT_THAT(heard, testing::ElementsAre(2, 8));
}

// The content is 1000 high in a view of 200, which leaves 800 to scroll. Its width just fits, so
// the sideways part of the drag is dropped and the position becomes 0, 100.
TEST_F(ControlsTest, AScrollViewFollowsDragsGlidesOnAndStopsAtItsEdges) {
    ScrollView& view = Put<ScrollView>(R"({"size": [200, 200], "Image": {}, "ScrollView": {"content": "Content"},
        "children": [{"name": "Content", "size": [200, 1000], "anchor": [0.5, 1], "pivot": [0.5, 1]}]})");
    Press({0, -50});
    MoveTo({30, 50});
    EXPECT_EQ(view.Content->AnchoredPosition(), Vec2(0, 100));
    Release({30, 50});
    RunFor(3);
    // After letting go at 100 the content has glided on by more than 50 units.
    EXPECT_GT(view.Content->AnchoredPosition().y, 150);

    // Turns the wheel far past the end: the position stops at 800, where the normalized height is
    // 0, the bottom.
    Input::Push(WheelInput{-50});
    Step(2);
    EXPECT_EQ(view.Content->AnchoredPosition(), Vec2(0, 800));
    EXPECT_EQ(view.NormalizedPosition().y, 0);
}

TEST_F(ControlsTest, ADropdownOpensOverItsNeighboursAndClosesOnAnyTap) {
    Dropdown& dropdown = Put<Dropdown>(R"({"size": [200, 40], "Image": {}, "Dropdown": {"caption": "Caption"},
                                           "children": [{"name": "Caption", "stretch": true, "Text": {}}]})");
    // Added after the dropdown and covering from -370 to -30, just where the list unfolds. As a
    // later sibling it would lie on top and take the tap if the list were not raised above it.
    Put(R"({"position": [0, -200], "size": [400, 340], "Image": {}})");
    dropdown.SetOptions({"10101", "10201", "10301"});
    Tap({0, 0});
    // The rows are named after their options and are looked up here once the first tap has opened
    // the list.
    Tap(*dropdown.Owner().Find("Popup/List/Rows/10301"));
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.GetComponentInChildren<Text>()->GetText(), "10301");

    Tap({0, 0});
    EXPECT_TRUE(dropdown.IsOpen());
    // A tap far from the list closes it and leaves the choice as it was.
    Tap({500, 300});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
}

}  // namespace
}  // namespace Engine
