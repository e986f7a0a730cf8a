/*
 * Drives a PostProcessTransfer through scenes built from JSON and reads the outcome from the Bloom
 * settings of the puzzle camera. The fixture makes the puzzle manager and its camera first, then
 * the look, and activates the look last, which puts the starting values on the camera. The tests
 * then call Change, one step of the blend at a time, and compare the camera's settings and the
 * marks that the look's events switch on.
 */
#include "engine/render/Bloom.h"
#include "engine/render/BloomSettings.h"
#include "engine/render/Camera.h"
#include "painting/puzzles/PostProcessTransfer.h"
#include "puzzles/framework/PuzzleManager.h"
#include "support/ViewsTest.h"

namespace Marlo::Puzzles {

namespace {

/// A look that goes from a threshold of 0 to 1, with marks that its events switch on.
class PostProcess : public ViewsTest {
protected:
    // The look is made inactive so that its component can be fetched before activation shows the
    // start values. The event at 1 is listed before the two at 0.3, so events have to go by their
    // share and not by their place in the list. The completion runs on, off, on: stopping after
    // the second call would leave the mark off.
    PostProcess() {
        Make(R"({"name": "Puzzles", "template": "Puzzles/Manager",
            "children": [{"name": "Eye", "Camera": {"enabled": false}}],
            "overrides": {"Canvas": {"PuzzleManager": {"m_puzzleCamera": "Eye"}}}})");
        m_look = &Make(R"({"name": "Look", "active": false, "children": [
            {"name": "Third", "active": false}, {"name": "AlsoThird", "active": false},
            {"name": "Last", "active": false}, {"name": "Complete", "active": false}],
          "PostProcessTransfer": {"From": {"bloomThreshold": 0, "bloomTint": "#000000"},
            "To": {"bloomThreshold": 1, "bloomTint": "#FFFFFF"},
            "m_percentageEvents": [
              {"Percentage": 1, "Event": {"on": "Last", "call": "SetActive", "with": true}},
              {"Percentage": 0.3, "Event": {"on": "Third", "call": "SetActive", "with": true}},
              {"Percentage": 0.3, "Event": {"on": "AlsoThird", "call": "SetActive", "with": true}}],
            "m_onComplete": [{"on": "Complete", "call": "SetActive", "with": true},
              {"on": "Complete", "call": "SetActive", "with": false}, {"on": "Complete", "call": "SetActive", "with": true}]}})");
        m_transfer = m_look->GetComponent<PostProcessTransfer>();
        m_look->SetActive(true);
    }

    // Needs a look that has been activated: the camera is declared without a Bloom, and the
    // settings are read through one.
    const BloomSettings& Current() const {
        return *PuzzleManager::I()->PuzzleCamera()->GetComponent<Bloom>()->Settings;
    }
    /// Which marks are on: third, also third, last, complete.
    std::string Marks() const {
        std::string marks;
        for (const char* name : {"Third", "AlsoThird", "Last", "Complete"}) {
            marks += m_look->Find(name)->IsActiveSelf() ? '#' : '.';
        }
        return marks;
    }
    void Change(int times) {
        for (int i = 0; i < times; ++i) {
            m_transfer->Change();
        }
    }

    Ref<SceneObject> m_look;
    Ref<PostProcessTransfer> m_transfer;
};

TEST_F(PostProcess, EachChangeBlendsAStepAndRaisesWhatItReaches) {
    EXPECT_EQ(Current().BloomThreshold, 0);
    EXPECT_TRUE(PuzzleManager::I()->PuzzleCamera()->GetComponent<Bloom>()->IsEnabled());
    // A step is a tenth here. Two give 0.2, short of the events at 0.3; the third reaches both,
    // the ninth is still short of 1, and the tenth completes.
    Change(2);
    EXPECT_FLOAT_EQ(Current().BloomThreshold, 0.2f);
    EXPECT_FLOAT_EQ(Current().BloomTint.g, 0.2f);
    EXPECT_EQ(Marks(), "....");
    Change(1);
    EXPECT_EQ(Marks(), "##..");
    Change(6);
    EXPECT_EQ(Marks(), "##..");
    Change(1);
    EXPECT_EQ(Current().BloomThreshold, 1);
    EXPECT_EQ(Marks(), "####");

    m_look->Find("Complete")->SetActive(false);
    Change(1);
    EXPECT_EQ(Current().BloomThreshold, 1);
    EXPECT_EQ(Marks(), "####") << "the completion comes again at every change";
}

TEST_F(PostProcess, ALockHoldsTheBlendAndAReturnStartsTheLookAgainFromTheShareReached) {
    Change(4);
    m_transfer->SetChangeLock(true);
    Change(5);
    EXPECT_FLOAT_EQ(Current().BloomThreshold, 0.4f);
    m_transfer->SetChangeLock(false);

    // Four steps reached 0.4, and the five under the lock were dropped, not saved up. Coming back
    // shows the start value 0, yet the steps taken are kept, so the next change lands on 0.5 and
    // not on 0.1.
    m_look->SetActive(false);
    EXPECT_FALSE(PuzzleManager::I()->PuzzleCamera()->GetComponent<Bloom>()->IsEnabled());
    m_look->SetActive(true);
    EXPECT_EQ(Current().BloomThreshold, 0);
    Change(1);
    EXPECT_FLOAT_EQ(Current().BloomThreshold, 0.5f);
    EXPECT_EQ(Marks(), "##..");
}

TEST_F(PostProcess, OneStepOfOneBlendsEveryValueOfTheLookAndKeepsTheOthersOfTheStart) {
    // The fixture's look is switched off first, so that one look at a time sets the camera.
    m_look->SetActive(false);
    SceneObject& whole = Make(R"({"name": "Whole", "active": false, "children": [{"name": "Half", "active": false}],
      "PostProcessTransfer": {"m_blendTimes": 1,
        "From": {"bloomPasses": 2, "enableVignette": true, "bloomIntensity": 0, "colorizeColor": "#00000000",
          "vignetteBeginRadius": 0, "vignetteExpandRadius": 0, "vignetteColor": "#00000000"},
        "To": {"bloomPasses": 5, "enableVignette": false, "bloomIntensity": 2, "bloomTint": "#FF0000",
          "colorizeColor": "#336699CC", "vignetteBeginRadius": 0.4, "vignetteExpandRadius": 0.9,
          "vignetteColor": "#FFFFFF80", "contrast": -0.5, "brightness": 0.25},
        "m_percentageEvents": [{"Percentage": 0.5, "Event": {"on": "Half", "call": "SetActive", "with": true}}]}})");
    whole.SetActive(true);
    whole.GetComponent<PostProcessTransfer>()->Change();
    const BloomSettings& look = Current();
    EXPECT_FLOAT_EQ(look.BloomIntensity, 2);
    EXPECT_EQ(look.BloomTint, Color(1, 0, 0, 1));
    EXPECT_EQ(look.ColorizeColor, (Color32{0x33, 0x66, 0x99, 0xCC}));
    EXPECT_FLOAT_EQ(look.VignetteBeginRadius, 0.4f);
    EXPECT_FLOAT_EQ(look.VignetteExpandRadius, 0.9f);
    EXPECT_NEAR(look.VignetteColor.a, 128 / 255.f, 1e-6f);
    EXPECT_FLOAT_EQ(look.Contrast, -0.5f);
    EXPECT_FLOAT_EQ(look.Brightness, 0.25f);
    // The passes and the vignette switch are not blended: 2 and true come from the start, although
    // the end says 5 and false.
    EXPECT_EQ(look.BloomPasses, 2);
    EXPECT_TRUE(look.EnableVignette);
    // The single step goes from 0 to 1 and jumps over 0.5; the event is raised all the same.
    EXPECT_TRUE(whole.Find("Half")->IsActiveSelf());
}

}  // namespace

}  // namespace Marlo::Puzzles
