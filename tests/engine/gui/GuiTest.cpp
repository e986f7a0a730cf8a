/*
 * Draws immediate-mode pages in a test scene and checks where their controls land and how they
 * answer touch, text and the wheel. A test hands its page to Show as a lambda, which a component
 * calls from OnGUI in pass after pass, so results are kept in locals the lambda captures by
 * reference. The tests then find controls by caption, aim input at their centres, step frames and
 * compare those locals.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiComponent.h"

namespace Engine {
namespace {

class SketchedPage : public GuiComponent {
public:
    std::function<void()> Draw;

    void OnGUI() override { Draw(); }
};

REGISTER_TYPE(SketchedPage, GuiComponent);

class GuiTest : public CanvasTest {
protected:
    void Show(std::function<void()> draw) {
        // Draw is set before the first Step, because OnGUI calls it unchecked and an empty
        // std::function throws.
        SceneObject::Create().AddComponent<SketchedPage>().Draw = std::move(draw);
        Step(2);
    }

    static Rect AreaOf(std::string_view caption) { return Gui::FindControl(caption).value().Area; }
    // Input points are measured from the middle of the screen, so the middle is taken off the
    // area's centre.
    static Vec2 PointOn(std::string_view caption) { return AreaOf(caption).Center() - MIDDLE; }
};

TEST_F(GuiTest, ARowSharesItsWidthAndAScrollViewTakesTheSpareHeight) {
    Show([] {
        Gui::BeginScrollView({0, 0});
        Gui::EndScrollView();
        Gui::BeginHorizontal({.ExpandHeight = false});
        Gui::Button("Fixed", {.Width = 100, .Height = 50});
        // Of 1280 pixels, 100 and 200 are taken and two gaps of 4 lie between, so Rest starts at
        // 308 and gets 972.
        Gui::Button("Capped", {.Height = 50, .MaxWidth = 200});
        Gui::Button("Rest", {.Height = 50});
        Gui::EndHorizontal();
    });
    EXPECT_EQ(AreaOf("Fixed"), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(AreaOf("Capped"), (Rect{104, 0, 200, 50}));
    EXPECT_EQ(AreaOf("Rest"), (Rect{308, 0, 972, 50}));
}

TEST_F(GuiTest, ControlsAreFoundByCaptionAndAnswerTheFinger) {
    int clicks = 0;
    bool isOn = false;
    std::string name = "N";
    Show([&] {
        clicks += Gui::Button("返回");
        isOn = Gui::Toggle(isOn, "Sound");
        Gui::Label(" Name ");
        name = Gui::TextField(name);
        Gui::SetEnabled(false);
        clicks += Gui::Button("Off");
    });
    // Name comes last so that the field after that label has the focus when the text arrives: "N"
    // and "oor 潮" make "Noor 潮".
    for (const auto caption : {"返回", "Off", "Sound", "Name"}) {
        Tap(PointOn(caption));
    }
    Input::Push(TextInput{"oor 潮"});
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(isOn);
    EXPECT_EQ(name, "Noor 潮");
}

TEST_F(GuiTest, AHeldButtonReportsInEveryOtherPass) {
    std::string results;
    Show([&] { results += Gui::RepeatButton("Talk") ? "1" : "0"; });
    Press(PointOn("Talk"));
    // Two frames add four digits, so the page runs twice a frame and a held button answers in the
    // second run.
    results.clear();
    Step(2);
    EXPECT_EQ(results, "0101");
    Release(PointOn("Talk"));
    EXPECT_TRUE(results.ends_with("0000"));
}

TEST_F(GuiTest, AScrollViewObeysTheWheelAndItsCallerWithinItsContent) {
    Vec2 position(0);
    Show([&] {
        position = Gui::BeginScrollView(position, {.Height = 200});
        // The content is 946 + 4 + 50 = 1000 high in a view of 200, so 800 is the furthest it
        // scrolls.
        Gui::Space(946);
        Gui::Button("Last", {.Height = 50});
        Gui::EndScrollView();
    });
    MoveTo({0, 300});
    Input::Push(WheelInput{-1});
    Step(3);
    EXPECT_GT(position.y, 0);

    position.y += 5000;
    Step();
    EXPECT_EQ(position.y, 800);
    EXPECT_TRUE(Gui::FindControl("Last")->View.Contains(AreaOf("Last").Center()));
}

TEST_F(GuiTest, APageThatChangesOrThrowsHalfWayIsRightAgainInTheNextFrame) {
    bool isOpen = false;
    Show([&] {
        Gui::BeginScrollView({0, 0});
        isOpen |= Gui::Button("Open");
        if (isOpen) {
            Gui::BeginScrollView({0, 0});
            Gui::Label("Inside");
            Gui::EndScrollView();
        }
        if (Gui::Button("Throw")) {
            // The throw skips the outer EndScrollView, so the next frame has to start without the
            // group left open here.
            throw std::runtime_error("broken");
        }
        Gui::EndScrollView();
    });
    Tap(PointOn("Open"));
    Tap(PointOn("Throw"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_TRUE(Gui::FindControl("Inside"));
}

}  // namespace
}  // namespace Engine
