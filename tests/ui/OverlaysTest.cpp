/*
 * Drives the overlays of the menu and in-game screens through simulated taps, keys and stepped
 * time, then reads the scene back to see what the player would see. A test opens the menu or the
 * in-game screens if it needs them, starts an overlay with a callback, runs frames and checks
 * active objects, positions or text. Callbacks add to a counter or to a string called `heard`; the
 * string also shows their order, so a late, doubled or missing call changes it. Waits are tuned to
 * the length of the fades, so changing an overlay's timing can mean changing the waits here.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/system/Screen.h"
#include "platform/achievements/AchievementManager.h"
#include "services/audio/PraxAudioManager.h"
#include "services/events/DomainEvents.h"
#include "services/input/BackController.h"
#include "services/input/InputEvents.h"
#include "services/input/InputManager.h"
#include "ui/IngameUI.h"
#include "ui/ScreensTest.h"
#include "ui/overlays/DialogHandler.h"
#include "ui/overlays/LetterBoxHandler.h"
#include "ui/overlays/LoadingHandler.h"
#include "ui/overlays/MaskHandler.h"
#include "ui/overlays/OSManager.h"
#include "ui/overlays/TutorialHandler.h"

namespace Marlo::UI {

namespace {

using OverlaysTest = ScreensTest;

TEST_F(OverlaysTest, TheLoadingCounterStopsAtTheProgressAndCompletesOnce) {
    OpenMenu();
    int completions = 0;
    Screens().Loading().Show(true, 0, [&] { ++completions; });
    Screens().Loading().SetRatio(0.5f);
    // The number climbs over time instead of jumping, so two seconds pass before it is read.
    RunFor(2);
    EXPECT_EQ(TextOf("Count/Number"), "50");
    // A ratio above 1 has to be cut to 1: 1.5 must show 100 and not 150, and reaching the end
    // calls back once.
    Screens().Loading().SetRatio(1.5f);
    RunFor(2);
    EXPECT_EQ(TextOf("Count/Number"), "100");
    EXPECT_EQ(completions, 1);
}

TEST_F(OverlaysTest, TheBackArrowGoesUnderTheSharedDialogAndComesBackAfterIt) {
    IngameUI& hud = OpenHud();
    const SceneObject& arrow = *hud.Back().Owner().FindAllEndingWith("Back/Arrow").at(0);
    hud.Back().Show({});
    RunFor(SETTLE_TIME);
    ASSERT_TRUE(arrow.IsActive());

    bool isClosed = false;
    // The notice's callback hides the dialog itself, and only the end of that hide sets
    // `isClosed`. The chain is close, callback, fade out, then `isClosed`.
    Screens().Dialog().Notify("Saving works again.",
                              [&] { Screens().Dialog().Hidden(true, [&] { isClosed = true; }); });
    RunFor(SETTLE_TIME);
    EXPECT_FALSE(arrow.IsActive()) << "the dialog takes every tap";
    Screens().Dialog().TriggerClose();
    // Both conditions matter: the hide has called back, and the dialog can be used again. The
    // arrow is checked only after that.
    ASSERT_TRUE(RunUntil([&] { return isClosed && Screens().Dialog().IsFree(); }));
    RunFor(SETTLE_TIME);
    EXPECT_TRUE(arrow.IsActive());
}

TEST_F(OverlaysTest, AChapterTitlesPictureIsHeldOnlyWhileItsTitleShows) {
    // The in-game screens name the titles of all ten chapters, and only the one that shows needs its picture.
    IngameUI& hud = OpenHud();
    // Unused pictures are released first, so that a title that has gone leaves nothing behind. The
    // load then puts the picture back in the cache, which makes two references even if nobody
    // shows it; a third one belongs to a title.
    const auto heldElsewhere = [this](std::string_view path) {
        Resources::ReleaseUnused();
        Step();
        return Resources::Load<Sprite>(path).use_count() > 2;  // This one and the cache's.
    };
    EXPECT_FALSE(heldElsewhere("Art/UI/Titles/Chapter3"));

    bool isShown = false;
    hud.PlayChapterTitle(Chapter::Ch3, [&] { isShown = true; });
    RunFor(1);
    EXPECT_TRUE(heldElsewhere("Art/UI/Titles/Chapter3"));
    EXPECT_FALSE(heldElsewhere("Art/UI/Titles/Chapter4"));
    // Six seconds after the start the title has called back, and its picture must have been let go
    // as well.
    RunFor(5);
    EXPECT_TRUE(isShown);
    EXPECT_FALSE(heldElsewhere("Art/UI/Titles/Chapter3"));
}

TEST_F(OverlaysTest, TheBackKeyReachesTheDialogOnlyOnceItIsUp) {
    std::string heard;
    // Stands for whatever lies under the dialog: "room" is heard when the dialog leaves the key
    // alone.
    BackController::Register(BackPriority::Panoramic, [&] { heard += "room "; });
    DialogHandler& dialog = Screens().Dialog();
    const auto cancel = [&] {
        heard += "cancel ";
        dialog.Hidden(true);
    };
    dialog.All(
        "Leave?", [&] { heard += "confirm "; }, cancel);
    // No wait follows a press of 0, so the next step meets the dialog in the middle of its fade.
    // Four presses give three words: "room" during the fade in, "cancel" once it is up, nothing
    // during the fade out, and "room" again when it has gone.
    PressBack(0);  // Still fading in.
    RunFor(1);
    PressBack(0);
    PressBack(0);  // Fading out.
    RunFor(1);
    PressBack(0);
    EXPECT_EQ(heard, "room cancel room ");

    heard.clear();
    // With a single answer to give, the back key gives that one, and the callback has to hide the
    // dialog itself.
    dialog.Confirm("Saved.", [&] {
        heard += "confirm";
        dialog.Hidden(true);
    });
    RunFor(1);
    PressBack();
    EXPECT_EQ(heard, "confirm");
    EXPECT_FALSE(dialog.IsShow());
}

TEST_F(OverlaysTest, ALineThatIsCutShortNeverCallsBack) {
    IngameUI& hud = OpenHud();
    std::string heard;
    // A key that has no line still calls back, so a caller that waits for the line to end is not
    // left hanging.
    hud.ShowOS("No/Such/Line", OSLayer::Lower, 0, [&] { heard += "unknown "; });
    hud.ShowOS("Tutorial/Look", OSLayer::Lower, 0, [&] { heard += "first "; });
    RunFor(1);
    // Replaces the first line after one second. The callback of the replaced line is dropped, not
    // called early, so "first" is missing from the result.
    hud.ShowOS("Tutorial/Close", OSLayer::Lower, 0, [&] { heard += "second"; });
    RunFor(6);
    EXPECT_EQ(heard, "unknown second");
}

TEST_F(OverlaysTest, ALineMadeReadyAheadShowsWithoutOpeningItsVoiceOrMakingAGlyph) {
    // The night radio's closing line, spoken, with capitals and quotes that the first line lacks.
    const std::string line = "Puzzle/NightRadio/End";
    IngameUI& hud = OpenHud();
    PraxAudioManager::I()->ChangeVoiceAssetsRefs(VoiceType::EN);
    Screen::SetDrawing(true);
    // Shows another line first, so that the glyphs it needs are uploaded before the count is
    // taken.
    hud.ShowOS("Tutorial/Look");
    RunFor(2);
    const std::shared_ptr<AudioClip> voice = Resources::Load<AudioClip>("Sound/Voice/FerrymanThink");
    // Without this precondition the later check would prove nothing, as the voice might have been
    // loaded all along.
    ASSERT_FALSE(voice->IsLoaded());

    // The preparation is a routine spread over frames, so it has to be started on the screens and
    // given steps to finish.
    hud.StartRoutine(hud.PrepareOS(line));
    Step(3);
    EXPECT_TRUE(voice->IsLoaded());
    // Read after the preparation and before the line shows, so any glyph that was missed raises
    // the total.
    const std::int64_t uploaded = GpuTexture::AllUploadedPixels();
    hud.ShowOS(line);
    RunFor(1);
    EXPECT_EQ(GpuTexture::AllUploadedPixels(), uploaded) << "glyphs made as the line showed";
}

TEST_F(OverlaysTest, TheBlockMaskAnswersOneTapWithItsLatestCallbackAndStaysWhileAnyoneHoldsIt) {
    IngameUI& hud = OpenHud();
    SceneObject& book = Make(R"({"name": "Book"})");
    SceneObject& puzzle = Make(R"({"name": "Puzzle"})");
    std::string heard;
    // Each holder is known by its scene object. The puzzle's second call replaces its own callback
    // but leaves the book's hold alone, and the first tap uses up "second", so the next tap adds
    // nothing.
    hud.ShowBlockMask(book, [&] { heard += "book "; });
    hud.ShowBlockMask(puzzle, [&] { heard += "first "; });
    hud.ShowBlockMask(puzzle, [&] { heard += "second "; });
    Tap("LowerMask");
    Tap("LowerMask");
    EXPECT_EQ(heard, "second ");

    // Only the puzzle lets go. The mask and the click lock stay for the book, whose callback now
    // answers the tap.
    hud.HiddenBlockMask(puzzle);
    EXPECT_TRUE(Named("LowerMask").IsActive());
    EXPECT_TRUE(Inputs::HasAny(InputManager::I()->LockType(), Inputs::LockType::Click));
    Tap("LowerMask");
    EXPECT_EQ(heard, "second book ");

    // Letting go twice must not take away the book's hold; the mask goes down only when the book
    // lets go too.
    hud.HiddenBlockMask(puzzle);
    EXPECT_TRUE(Named("LowerMask").IsActive());
    hud.HiddenBlockMask(book);
    EXPECT_FALSE(Named("LowerMask").IsActive());
    EXPECT_FALSE(Inputs::HasAny(InputManager::I()->LockType(), Inputs::LockType::Click | Inputs::LockType::Zoom));

    // A holder that is destroyed without letting go: the next tap finds nobody, and the mask goes down.
    hud.ShowBlockMask(puzzle, [&] { heard += "gone"; });
    // The step lets the destruction take effect before the tap. The callback must not run for a
    // holder that is gone, so "gone" is never heard.
    puzzle.Destroy();
    Step();
    Tap("LowerMask");
    EXPECT_FALSE(Named("LowerMask").IsActive());
    EXPECT_EQ(heard, "second book ");
}

TEST_F(OverlaysTest, ThePaintingTutorialHoldsTheBackKeyUntilItEndsOrIsUnloaded) {
    int backs = 0;
    BackController::Register(BackPriority::Panoramic, [&] { ++backs; });
    IngameUI& hud = OpenHud();
    NotebookManager& notebook = *hud.Notebook();
    notebook.InitItems({"PigmentYellow"});
    notebook.SwitchState(NotebookState::Hidden, false);  // as a painting has it
    hud.Tutorial().ShowMainPainting();
    // The tutorial swallows this press, which is why `backs` is still 0 when it is checked further
    // down.
    PressBack();
    RunFor(1.5f);
    EXPECT_TRUE(Named("Tutorial/OpenBook").IsActive());
    EXPECT_EQ(notebook.State(), NotebookState::Icon) << "the ring points at a notebook that is there";
    Tap("OpenBook", 5);
    EXPECT_EQ(notebook.State(), NotebookState::Open);
    Tap("CloseBook");
    EXPECT_EQ(notebook.State(), NotebookState::Icon);
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(Named("Tutorial/Paint").IsActive());
    // Closing the book has brought the tutorial to its painting step, where the key reaches the
    // room again.
    PressBack();
    EXPECT_EQ(backs, 1);

    // Starts the tutorial once more and unloads the screens in the middle of it. Its hold on the
    // key must go with them, or the room would stay deaf to the key; the count goes from 1 to 2.
    Screens().Ingame->Tutorial().ShowMainPainting();
    Screens().UnloadIngame();
    Step();
    PressBack();
    EXPECT_EQ(backs, 2);
}

TEST_F(OverlaysTest, TheLookAroundHintLeavesOnTheFirstRealDragOrTurnAndIsRemembered) {
    OpenHud().Tutorial().ShowDrag360();
    const auto turn = [](Vec3 delta) {
        Inputs::MotionEvent motion;
        motion.RotationDelta = delta;
        DomainEvents::Raise(motion);
    };
    turn({0.07f, 0.07f, 0.01f});  // A squared change of 0.0099 is the hand shaking.
    EXPECT_TRUE(Named("Tutorial/Drag").IsActive());
    EXPECT_FALSE(DeviceCacher::IsTutorial360());
    // 0.1 squared is 0.01, just above the 0.0099 of the shake, so the limit for a real turn lies
    // between the two.
    turn({0.1f, 0, 0});
    EXPECT_FALSE(Named("Tutorial/Drag").IsActive());
    EXPECT_TRUE(DeviceCacher::IsTutorial360());

    int completions = 0;
    Screens().Ingame->Tutorial().ShowDrag360([&] { ++completions; });
    // Two drags in a row must give one completion: the hint answers the first and ignores the
    // rest.
    DomainEvents::Raise(Inputs::DragEvent());
    DomainEvents::Raise(Inputs::DragEvent());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Named("Tutorial/Drag").IsActive());
}

TEST_F(OverlaysTest, TheOpeningCallsBackOnceItsLastCardHasGoneAndCanPlayAgain) {
    OpenMenu();
    // The second round fails if the first leaves anything on the stage or in the opening's state.
    for (int round = 0; round < 2; ++round) {
        int completions = 0;
        Screens().CommonUI->ShowOpening([&] { ++completions; });
        // The cards arrive some frames after the call, so the times below are counted from their
        // first appearance and not from the request.
        ASSERT_TRUE(RunUntil([] { return !Screens().Owner().FindAllEndingWith("Opening(Clone)/Card").empty(); }));
        Step();
        EXPECT_EQ(Screens().Outgame->Mask().Alpha(), 1) << "The menu stays covered behind the cards";
        RunFor(3.3f);  // In, held and most of the way out.
        EXPECT_EQ(completions, 0);
        // Brings the total to 3.8 seconds: at 3.3 the last card is still leaving, and now it must
        // have gone, with the stage emptied.
        RunFor(0.5f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Named("Stage").ChildCount(), 0);
    }
}

TEST_F(OverlaysTest, MaskFadesStartWhereTheyMustAndFinishAtOnceWhenThereIsNothingToDo) {
    OpenHud();
    MaskHandler& mask = Screens().Ingame->Mask();
    struct Case {
        const char* name;
        bool isShown;  // Before the fade.
        bool isShow;
        float time;
        bool isAtOnce;
    };
    // The first case hides a mask that is already hidden: it jumps to alpha 1, fades for a second
    // and calls back within 1.1 seconds. The other two call back before `OnEaseBlack` returns,
    // because the mask is already black or the time is 0.
    for (const Case& fade :
         {Case{"a hide of a hidden mask still fades", false, false, 1, false},
          Case{"a show of a black mask is done", true, true, 1, true}, Case{"no time", false, true, 0, true}}) {
        SCOPED_TRACE(fade.name);
        mask.OnBlack(fade.isShown);
        bool isDone = false;
        mask.OnEaseBlack(fade.isShow, fade.time, 0, Ease::Linear, [&] { isDone = true; });
        EXPECT_EQ(isDone, fade.isAtOnce);
        if (!fade.isAtOnce) {
            // Fits only because the one case that takes time is a hide; a timed show added to the
            // table would need its own starting value.
            EXPECT_EQ(mask.Alpha(), 1) << "A hide starts from the full colour";
            RunFor(fade.time + 0.1f);
            EXPECT_TRUE(isDone);
        }
        EXPECT_EQ(mask.IsActive(), fade.isShow);
    }
}

TEST_F(OverlaysTest, TheLetterBoxTakesOverFromTheSlideItCutsShort) {
    LetterBoxHandler& bars = Screens().LetterBox();
    const auto y = [](std::string_view bar) {
        return Named("LetterBox/" + std::string(bar)).GetTransform().AnchoredPosition().y;
    };
    const auto isEnabled = [](std::string_view bar) {
        return Named("LetterBox/" + std::string(bar)).GetComponent<Image>()->IsEnabled();
    };
    bars.Show();
    RunFor(1.1f);
    EXPECT_EQ(y("Upper"), 0);
    EXPECT_TRUE(isEnabled("Upper"));

    bars.Hide();
    RunFor(0.5f);
    // Half a second into the hide. The new show has to start from here, so one step later the bar
    // must be lower than this value and not back at either end.
    const float halfway = y("Upper");
    bars.Show();
    EXPECT_TRUE(isEnabled("Upper")) << "A hide cut short never disables the bars";
    Step();
    EXPECT_LT(y("Upper"), halfway);
    RunFor(1.1f);
    EXPECT_EQ(y("Upper"), 0);
    EXPECT_EQ(y("Lower"), 0);

    // This hide runs to its end, so unlike the one cut short it also disables the bars' images.
    bars.Hide();
    RunFor(1.1f);
    EXPECT_EQ(y("Upper"), 260) << "the hidden place, twice the bar's height out, so that it leaves quickly";
    EXPECT_EQ(y("Lower"), -260);
    EXPECT_FALSE(isEnabled("Upper"));
    EXPECT_FALSE(isEnabled("Lower"));
}

TEST_F(OverlaysTest, TheEndingRunsToItsThanksAndCanBeSkipped) {
    AchievementManager::Init();
    // The first round plays to the thanks, the second leaves through the skip dialog; both must
    // call back once and clear the stage.
    for (const bool isSkipped : {false, true}) {
        int completions = 0;
        // Two callbacks are passed: the first says that the ending has loaded and ends the wait,
        // the second counts its end.
        Await([&](Action loaded) { Screens().CommonUI->ShowEnding(loaded, [&] { ++completions; }); });
        ASSERT_TRUE(RunUntil([] { return Named("Roll").IsActive(); }));
        RunFor(SETTLE_TIME);
        if (isSkipped) {
            // Skipping asks first, so the dialog has to be confirmed, and its blur must be gone at
            // the end too.
            Tap("Skip");
            Tap("Confirm");
        } else {
            ASSERT_TRUE(RunUntil([] { return Named("Thanks").IsActive(); }));
        }
        RunFor(isSkipped ? 3 : 11);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Named("Stage").ChildCount(), 0);
        EXPECT_FALSE(Named("Dialog/Blur").IsActive());
    }
}

}  // namespace

}  // namespace Marlo::UI
