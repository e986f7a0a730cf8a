/*
 * Builds small scenes from JSON, drives the widgets, media players and helper functions on them
 * for a number of steps or seconds, and then reads back what the scene shows. The tests share no
 * state apart from the ANIMATED scene text, which two of them load. Many results appear a step or
 * more after the call that asked for them, so the Step and RunFor calls between an action and its
 * check are part of what is tested. Callbacks write into locals of the test, which shows both
 * whether and when they ran.
 */
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/system/Screen.h"
#include "framework/extensions/AnimatorExtensions.h"
#include "framework/extensions/UIListExtensions.h"
#include "framework/media/AudioPlayer.h"
#include "framework/media/BaseVideoPlayer.h"
#include "framework/media/TimelineTester.h"
#include "framework/util/StringHelper.h"
#include "framework/widgets/AnimatorBehaviour.h"
#include "framework/widgets/AutoWrapText.h"
#include "framework/widgets/DisplayGroups.h"
#include "framework/widgets/RollingText.h"
#include "framework/widgets/TextHelper.h"
#include "support/EngineTest.h"

namespace Orvin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;
using Widgets = EngineTest;

// Wave states no length. Its last key lies at second 2, and the tests that play it count on it
// lasting that long.
constexpr std::string_view ANIMATED = R"({"AnimatorBehaviour": {}, "Animator": {"controller": {"states": {
    "Idle": {"length": 0.5}, "Wave": {"keys": {"rotation": [[0, 0], [2, 90]]}}}}}})";

TEST_F(Widgets, AStatePlayedFromItsMiddleCallsBackAfterTheRest) {
    Animator& animator = *Make(ANIMATED).GetComponent<Animator>();
    Step();
    bool isDone = false;
    animator.StartRoutine(ExtensionMethods::Play(
        &animator, "Wave", [&] { isDone = true; }, 0.5f));
    // Starting at 0.5 of a two-second state leaves 2 * 0.5 = 1 second. The callback is still due
    // after exactly that second and comes with the step that follows.
    RunFor(1);
    EXPECT_FALSE(isDone);
    Step();
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(ExtensionMethods::IsPlaying(animator));
}

TEST_F(Widgets, AnAnimatorBehaviourDropsRequestsWhileItPlays) {
    AnimatorBehaviour& behaviour = *Make(ANIMATED).GetComponent<AnimatorBehaviour>();
    int ends = 0;
    // The two callbacks add different amounts, so the sum tells which of them ran: 10 for this
    // one, 1 for the later one, 11 for both.
    behaviour.Play("Wave", [&] { ends += 10; });
    RunFor(1);
    behaviour.Play("Wave", [&] { ++ends; });
    // Slightly more than the two seconds of Wave, so even a play begun by the second request would
    // have ended by now.
    RunFor(2.1f);
    EXPECT_EQ(ends, 1);
}

TEST_F(Widgets, AFullStopNeverStartsALine) {
    SceneObject& label = Make(R"({"Text": {}, "AutoWrapText": {}})");
    // Sixteen widths from 110 to 290 move the break across the text, so the punctuation marks meet
    // the end of a line in different places.
    for (float width = 110; width < 300; width += 12) {
        label.GetComponent<AutoWrapText>()->SetTextWidth(width);
        label.GetComponent<AutoWrapText>()->SetText("潮水退了。猫在等「饭」。灯还亮着。");
        const auto lines = StringHelper::Split(label.GetComponent<Text>()->GetText(), '\n');
        // A text left on one line would pass the next check without a single break being tried.
        EXPECT_GT(lines.size(), 1u);
        EXPECT_THAT(lines,
                    Each(testing::AllOf(Not(StartsWith("。")), Not(StartsWith("」")), Not(testing::EndsWith("「")))));
    }
}

TEST_F(Widgets, RichTextTagsTakeNoRoomButTheTextInsideThemDoes) {
    SceneObject& label = Make(R"({"Text": {"richText": true}, "AutoWrapText": {}})");
    Text& text = *label.GetComponent<Text>();
    AutoWrapText& wrap = *label.GetComponent<AutoWrapText>();
    // Measures on the label under test, with wrapping off so that the width is that of one
    // unbroken line. It overwrites the label's text, so it has to run before the SetText whose
    // result is checked.
    const auto widthOf = [&](std::string plain) {
        text.Style.Wrap = false;
        text.SetText(std::move(plain));
        return text.PreferredWidth();
    };

    wrap.SetTextWidth(widthOf("bold word big") + 2);
    wrap.SetText("<b>bold</b> word <size=20>big</size>");
    EXPECT_EQ(text.GetText(), "<b>bold</b> word <size=20>big</size>");

    // The room ends exactly after "light", so "lighthouse" has to move down. The break goes in
    // before the space, which is why the second line starts with one, and the colour tag moves
    // along with its word.
    wrap.SetTextWidth(widthOf("bold word light"));
    wrap.SetText("<b>bold</b> word <color=red>lighthouse</color>");
    EXPECT_EQ(text.GetText(), "<b>bold</b> word\n <color=red>lighthouse</color>");
}

TEST_F(Widgets, AnOverlongTextIsCutAtAWordEvenInATinyBox) {
    Text& text = *Make(R"({"size": [300, 40], "Text": {}})").GetComponent<Text>();
    // Pairs of the given text and the text shown. A fitting text stays as it is, a long one loses
    // whole words before the dots are added, and 99 spaces come back unchanged. In the last pair
    // nothing stands before the line break, so the dots are all that remains.
    const std::vector<std::pair<std::string, std::string>> cases{{"low tide", "low tide"},
                                                                 {"salt air and faded pictures", "salt air and..."},
                                                                 {std::string(99, ' '), std::string(99, ' ')},
                                                                 {"\nlow", "..."}};
    for (const auto& [given, shown] : cases) {
        TextHelper::ReplaceLongTextWith(text, given, "...");
        EXPECT_EQ(text.GetText(), shown);
    }
    // No part of "lighthouse" can be kept at a word boundary here, so the result shrinks to the
    // dots alone.
    text.GetTransform().SetSize({20, 40});
    TextHelper::ReplaceLongTextWith(text, "lighthouse", "...");
    EXPECT_EQ(text.GetText(), "...");
}

TEST_F(Widgets, ARollingNumberArrivesOnceFromEitherSideAndIsShownAfterItsArrivalIsAnnounced) {
    SceneObject& label = Make(R"({"Text": {}, "RollingText": {"m_numDigits": 3}})");
    RollingText& rolling = *label.GetComponent<RollingText>();
    std::vector<std::string> shownOnArrival;
    // The handler notes what the label shows and then overwrites it. If the final number were
    // written before the handler ran, "arrived" would stay on the label and the checks for "050"
    // and "007" would fail.
    rolling.OnComplete.Add([&] {
        shownOnArrival.push_back(label.GetComponent<Text>()->GetText());
        label.GetComponent<Text>()->SetText("arrived");
    });

    rolling.ResetAndPlay(100);
    // Rising to 100 fits 2 per step: "004" after two steps and "098" on the step before arrival.
    // Falling from 100 to 50 fits 1 per step, hence "051". Three digits are filled up with zeros.
    Step(2);
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "004");
    RunFor(1);
    rolling.Play(50);
    RunFor(1);
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "050");
    rolling.Play(7, 0.5f);
    RunFor(1);
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "007");
    // Each handler still sees the step before, and the number it arrived at is what stays on the label.
    EXPECT_THAT(shownOnArrival, ElementsAre("098", "051", Not("007")));
}

TEST_F(Widgets, ARollingNumberGroupsItsDigitsInTheProgramsLocale) {
    struct Dots : std::numpunct<char> {
        char do_thousands_sep() const override { return '.'; }
        // The character with the value 3, not the digit: groups of three, repeated to the left.
        std::string do_grouping() const override { return "\3"; }
    };
    SceneObject& label = Make(R"({"Text": {}, "RollingText": {"m_thousandize": true}})");
    RollingText& rolling = *label.GetComponent<RollingText>();
    rolling.AssignNumber(-1234567);
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "-1,234,567");
    // The new locale takes ownership of the facet and deletes it with its last copy. The global
    // locale belongs to the whole process, so the previous one is kept here and put back before
    // the check.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Dots));
    rolling.AssignNumber(1234567);
    std::locale::global(before);
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "1.234.567");
}

TEST_F(Widgets, AGroupFadesItsMembersAndTheirColourTagsInProportion) {
    SceneObject& group = Make(R"({"AlphaGroup": {}, "Image": {"color": [1, 1, 1, 0.5]},
                                  "children": [{"Text": {"text": "<color=#ff000033>red</color>"}}]})");
    group.GetComponent<AlphaGroup>()->SetValue(0.5f);
    Step(2);
    // The image's own alpha of 0.5 times the group's 0.5.
    EXPECT_FLOAT_EQ(group.GetComponent<Image>()->Alpha(), 0.25f);
    EXPECT_EQ(group.GetComponentInChildren<Text>()->GetText(), "<color=#ff00007f>red</color>");
}

TEST_F(Widgets, TheSafeAreaShrinksALayoutThatMustKeepItsWidth) {
    // The area reaches to 128 + 5000 = 5128, yet the root's right edge is expected at 1280, so the
    // excess must be cut off.
    Screen::SetSafeArea({128, 0, 5000, 720});
    const SceneObject& canvas = Make(R"({"Canvas": {}, "CanvasScaler": {},
        "SafeAreaController": {"uiRoot": "Root", "keepWidth": true}, "children": [{"name": "Root"}]})");
    Step();
    const Transform& root = canvas.Child(0).GetTransform();
    // The root keeps 1920 units of its own while spanning 1280 - 128 = 1152 in the world, so it is
    // scaled by 1152 / 1920 = 0.6.
    EXPECT_NEAR(root.Size().x, 1920, 0.1);
    EXPECT_NEAR(root.WorldCorners()[0].x, 128, 0.1);
    EXPECT_NEAR(root.WorldCorners()[2].x, 1280, 0.1);
}

TEST_F(Widgets, ARealVideoEndsCallsBackAndRemovesItsObject) {
    const Ref<CameraVideoPlayer> player = Make(R"({"VideoPlayer": {}, "AudioSource": {},
        "CameraVideoPlayer": {"m_videoPlayer": ".", "m_audioSource": ".", "m_skipButton": "."}})")
                                              .GetComponent<CameraVideoPlayer>();
    float progressAtEnd = 0;
    // Progress has to be read inside the callback, because the player is destroyed by the time the
    // wait below ends.
    player->SetFinishedCallack([&] { progressAtEnd = player->Progress(); });
    // Clicked before a clip is prepared. The time check at the end shows that the video still ran
    // for more than three seconds.
    player->OnClicked();
    player->PrepareByClip("Cinemas/PigmentRed");
    ASSERT_TRUE(RunUntil([&] { return player.IsDestroyed(); }));
    EXPECT_EQ(progressAtEnd, 1);
    EXPECT_GT(Time::Now(), 3);
}

TEST_F(Widgets, LaterSoundsOutrankEarlierOnesAndLeaveWhenTheyEnd) {
    AudioPlayer& player = SceneObject::Create().AddComponent<AudioPlayer>();
    const auto clip = Resources::Load<AudioClip>("Sound/Cat/Meow");
    player.Play(clip);
    player.Play(clip);
    Step();
    // Child 1 carries the second of the two sounds, as every Play adds a child of its own.
    EXPECT_EQ(player.Owner().Child(1).GetComponent<AudioSource>()->Priority(), 254);
    RunFor(clip->Length() + 0.1f);
    EXPECT_EQ(player.Owner().ChildCount(), 0);

    // A missing clip is reported as an error and leaves no child behind.
    player.Play(nullptr);
    Step();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no clip")));
    EXPECT_EQ(player.Owner().ChildCount(), 0);
}

TEST_F(Widgets, TimelinesFollowEachOtherInOneAutomaticRun) {
    TimelineTester& tester = *Make(R"({"TimelineDirector": {}, "TimelineTester": {"m_playables": [
        {"clip": {"length": 1}}, {"clip": {"length": 1}}, {"clip": {"length": 1}}]}})")
                                  .GetComponent<TimelineTester>();
    tester.SetAuto(true);
    tester.SetAuto(true);
    // One and a half seconds end in the middle of a one-second clip, well away from a change of
    // timeline.
    RunFor(1.5f);
    EXPECT_EQ(tester.Playable(), tester.Playables()[2]);
}

TEST_F(Widgets, ACopyTakesItsParentsLayerAndTransformsChangeOnePartAtATime) {
    SceneObject& parent = Make(R"({"layer": 5})");
    const SceneObject& source = Make(R"({"layer": 2, "children": [{"layer": 3, "Image": {}}, {}, {"Image": {}}]})");
    SceneObject& copy = ExtensionMethods::AddChild(parent, source);
    // The root of the copy gives up its layer 2 for the parent's 5, while its child keeps its own
    // 3.
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.Child(0).Layer(), 3);
    const std::vector<Image*> images = ExtensionMethods::GetComponentsInFirstDepth<Image>(copy.GetTransform());
    // The result has one entry per direct child, in order, with null for a child that lacks the
    // component. Callers must check the entries before using them.
    EXPECT_THAT(images, testing::ElementsAre(Not(nullptr), nullptr, Not(nullptr)));

    Transform& transform = copy.GetTransform();
    // The third value differs from the others, so a change that touched it would show.
    transform.SetLocalScale({1, 1, 3});
    ExtensionMethods::SetLocalScaleXY(copy, 2);
    EXPECT_EQ(transform.LocalScale(), Vec3(2, 2, 3));
    transform.SetLocalEulerAngles({10, 20, 30});
    ExtensionMethods::SetLocalRotationZ(transform, 90);
    const Vec3 angles = transform.LocalEulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3);
    EXPECT_NEAR(angles.y, 20, 1e-3);
    EXPECT_NEAR(angles.z, 90, 1e-3);
}

TEST_F(Widgets, AListRefreshCallsBackOnlyOnceTheOldCellsAreGone) {
    LayoutGroup& list = *Make(R"({"GridLayoutGroup": {}, "children": [{}, {}, {}]})").GetComponent<LayoutGroup>();
    // No child count can be -1, so the value also proves that the callback did not run inside
    // RefreshList. Had the three old cells still been there beside the two new ones, it would have
    // become 5.
    int childrenAtCallback = -1;
    ExtensionMethods::RefreshList<Image>(list, Make(R"({"Image": {}})"), 2, [&](const std::vector<Image*>& cells) {
        childrenAtCallback = list.Owner().ChildCount();
        EXPECT_EQ(cells, ExtensionMethods::GetList<Image>(list));
    });
    EXPECT_EQ(childrenAtCallback, -1);
    Step(2);
    EXPECT_EQ(childrenAtCallback, 2);
}

}  // namespace
}  // namespace Orvin
