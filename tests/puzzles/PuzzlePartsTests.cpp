/*
 * Plays single puzzle parts outside their puzzles, through taps and drags or direct calls, and
 * checks where objects end up, what has been sent to the device and how often an event fires.
 * Parts that need the screen are placed on a canvas the fixture builds and ties to the puzzle
 * view's camera. Parts that report completion do so through a handler that raises a shared
 * counter, so a check for 0 covers all the input given before it.
 */
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "puzzles/drag/KitchenTimerTrigger.h"
#include "puzzles/framework/PuzzleConditionEvent.h"
#include "puzzles/letters/PuzzleLetterEnvelope.h"
#include "puzzles/letters/PuzzleZodiEnvelope.h"
#include "puzzles/letters/PuzzleZodiEnvelopeSeal.h"
#include "puzzles/locks/SlotHandler.h"
#include "support/ViewsTest.h"

namespace Marlo {
namespace {

class PuzzlePartsTest : public ViewsTest {
protected:
    // Height of the puzzle canvas in its own units, twice the orthographic size of 540.
    static constexpr float PUZZLE_PIXELS = 1080;

    PuzzlePartsTest() {
        // A twin of the puzzle view's camera, which a template made alone cannot refer to.
        m_canvas = Make(R"({"name": "Puzzles", "template": "Puzzles/Manager",
            "children": [{"name": "Twin", "Camera": {"enabled": false, "orthographic": true, "orthographicSize": 540}}],
            "overrides": {"Canvas": {"PuzzleManager": {"m_puzzleCamera": "Twin"}}}})")
                       .Find("Canvas");
        // The canvas now draws through the view's own camera; the disabled twin was needed just to
        // fill the manager's reference.
        m_canvas->GetComponent<Canvas>()->SetCamera(Views().PuzzleView().Camera());
        Views().PuzzleView().SetAlpha(1);
    }

    SceneObject& Place(std::string_view part) const {
        // Doubled braces are literal braces to fmt; the last pair takes the part's name.
        return Make(fmt::format(R"({{"name": "Part", "layer": 9, "template": "Puzzles/Parts/{}"}})", part), m_canvas);
    }

    // The target is in puzzle units, like the object's position. On a screen 540 pixels high the
    // factor is 0.5, so a target of (-800, 400) is sent as (-400, 200).
    void DragObject(const SceneObject& from, Vec2 to) {
        const float toScreen = Screen::Size().y / PUZZLE_PIXELS;
        Send(Finger::Down, Vec2(from.GetTransform().Position()) * toScreen);
        Send(Finger::Move, to * toScreen);
        // The move gets a frame of its own before the finger lifts, and the second after the
        // release leaves time for a page to fly home.
        Step();
        Send(Finger::Up, to * toScreen);
        RunFor(1);
    }

    Ref<SceneObject> m_canvas;
    int m_count = 0;
};

TEST_F(PuzzlePartsTest, APageStaysPutUntilEnabledAndFliesHomeFromAWrongDrop) {
    SceneObject& part = Place("Envelope");
    auto& envelope = *part.GetComponent<PuzzleZodiEnvelope>();
    envelope.OnEnvelopeDone.Add([this] { ++m_count; });
    Step(2);
    const SceneObject& page = *part.Find("Page");
    const Vec2 home = page.GetTransform().Position();
    const Vec2 opening = part.Find("Cover/Opening")->GetTransform().Position();

    // Dragging is not enabled yet, and the drop is on the right spot, so a page that moved anyway
    // would raise the counter.
    DragObject(page, opening);
    envelope.EnabledDrag();
    DragObject(page, {-800, 400});
    EXPECT_EQ(m_count, 0);
    EXPECT_LT(glm::distance(Vec2(page.GetTransform().Position()), home), 0.01f);
    // A page that changes parent while it is dragged must be back under its part, not just back in
    // place.
    EXPECT_EQ(page.Parent(), &part);

    DragObject(page, opening);
    EXPECT_EQ(m_count, 1);
    EXPECT_FALSE(page.IsActive());
}

TEST_F(PuzzlePartsTest, AnEnvelopeWaitingForItsTurnHasItsInsideOnTheDeviceBeforeTheTurnShowsIt) {
    // Nothing is drawn here, so what is on the device was sent while the envelope lay shut.
    SceneObject& post = Make(R"({"name": "Post", "layer": 9,
        "PuzzleLetterEnvelope": {"m_front": "Front", "m_back": "Inside"},
        "children": [
          {"name": "Front", "CanvasGroup": {}, "Image": {"sprite": "Art/Puzzles/Letters/FrontRed"}},
          {"name": "Inside", "CanvasGroup": {}, "children": [
            {"name": "Lining", "Image": {"sprite": "Art/Puzzles/Letters/Lining"}},
            {"name": "Pocket", "Image": {"sprite": "Art/Puzzles/Letters/Pocket"}}]}]})",
                             m_canvas);
    auto& envelope = *post.GetComponent<Puzzles::PuzzleLetterEnvelope>();
    envelope.Init({}, {});
    // SendToDevice returns true when it had to send the texture at that moment, so asking also
    // sends it. A picture can therefore be asked about just once: Pocket is used up by the check
    // before the turn, and Lining is kept for the one after it.
    const auto isSent = [&](const char* path) {
        return !post.Find(path)->GetComponent<Image>()->GetSprite()->GetTexture()->SendToDevice();
    };
    Step(2);
    ASSERT_FALSE(post.Find("Inside")->IsActiveSelf());
    ASSERT_FALSE(isSent("Inside/Pocket")) << "not sent before the envelope is the one to turn";  // Sends it now.

    envelope.SwitchState(Puzzles::EnvelopeState::Front);
    RunFor(1);
    EXPECT_TRUE(isSent("Inside/Lining"));
}

TEST_F(PuzzlePartsTest, TheSealTakesNoStampWhileTheWaxDrips) {
    SceneObject& part = Place("Seal");
    auto& seal = *part.GetComponent<PuzzleZodiEnvelopeSeal>();
    seal.OnSealDoneAction.Add([this] { ++m_count; });
    seal.EnabledPopUp();
    Step(2);
    Tap({0, 0});
    RunFor(1);
    // This tap lands one second into the drip. Six seconds later nothing is stamped and the wax
    // has its full scale, so the tap was dropped and not saved up for later.
    Tap({0, 0});
    RunFor(6);
    EXPECT_EQ(m_count, 0);
    EXPECT_EQ(part.Find("Wax")->GetTransform().LocalScale().x, 1);

    Tap({0, 0});
    RunFor(3);
    EXPECT_EQ(m_count, 1);
    EXPECT_TRUE(part.Find("Mark")->IsActive());
}

TEST_F(PuzzlePartsTest, AReelThatStartsOnItsAnswerGoesRoundWithASymbolAlwaysInView) {
    // The reel starts on its answer, yet that must not count: the counter stays at 0 until five
    // other symbols have passed and Cat comes round again.
    SceneObject& part = Make(R"({"name": "Reel", "template": "Puzzles/Parts/SymbolReel",
        "SlotHandler": {"m_answer": "Cat", "m_default": "Cat"}})",
                             m_canvas);
    auto& reel = *part.GetComponent<SlotHandler>();
    reel.CheckAnswerEvent.Add([this] { ++m_count; });
    Step();
    for (const char* symbol : {"Fish", "Flower", "Shell", "Boat", "Moon", "Cat"}) {
        EXPECT_EQ(m_count, 0);
        reel.OnClick();
        // If this click counted, the reel would move on by two and the symbol expected at height 0
        // would not be there.
        reel.OnClick();  // During the roll, so it must not count.
        RunFor(0.5f);
        EXPECT_NEAR(part.Find("Strip")->Find(symbol)->GetTransform().Position().y, 0, 0.01f) << symbol;
    }
    EXPECT_EQ(m_count, 1);
}

TEST_F(PuzzlePartsTest, FoodCooksAtOneSpeedAndAloneUntilItIsServed) {
    // The path "." points the trigger at the object it sits on.
    constexpr const char* TOAST = R"({"name": "Toast", "Image": {"material": "Puzzles/Parts/CookedToast"},
        "KitchenTimerTrigger": {"m_graphic": "."}})";
    const auto doneness = [](const SceneObject& food) {
        return food.GetComponent<Image>()->GetMaterial()->GetFloat("_ChangeA");
    };
    SceneObject& cooking = Make(TOAST);
    // Both toasts name the same material, so their different readings below show that each changes
    // a copy of its own. The served one keeps exactly the 0.2 it was given, as its timer is not
    // resumed.
    SceneObject& served = Make(TOAST);
    cooking.GetComponent<KitchenTimerTrigger>()->ResumeTimer();
    served.GetComponent<KitchenTimerTrigger>()->SetRelativeValue(0.2f);
    RunFor(3);
    EXPECT_NEAR(doneness(cooking), 0.5f, 0.01f);
    EXPECT_EQ(doneness(served), 0.2f);
}

TEST_F(PuzzlePartsTest, AConditionIsMetOnlyOnce) {
    SceneObject& counter = Make(R"({"name": "Counter", "children": [{"name": "Prize", "active": false}],
        "PuzzleConditionEvent": {"m_targetCount": 2, "m_onConditionMet": {"on": "Prize", "call": "SetActive", "with": true}}})");
    for (const bool isMet : {false, true, false, false}) {
        // The prize is hidden before every trigger, so finding it active proves that this very
        // trigger showed it. With a target of 2 that is the second trigger, and the third and
        // fourth do nothing.
        counter.Child(0).SetActive(false);
        counter.GetComponent<PuzzleConditionEvent>()->Trigger();
        EXPECT_EQ(counter.Child(0).IsActive(), isMet);
    }
}

}  // namespace
}  // namespace Marlo
