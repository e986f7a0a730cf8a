/*
 * Plays short stories written as JSON rows through the whole game and checks flows, saves, rooms,
 * cinemas, puzzles, input locks and memory. A test writes its table with Play, which returns once
 * the story runs, then taps NPCs or raises actions and lets frames pass until the flow id or a
 * view changes. Ids read as chapter, step and flow, so 10201 is chapter 1, step 2, flow 1. The
 * room tests count resources and uploaded pixels around single frames, so the place of a Step
 * between two readings matters.
 */
#include "GameTest.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/system/Screen.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "game/npc/NPCManager.h"
#include "game/world/PanoramicManager.h"
#include "platform/achievements/AchievementManager.h"
#include "puzzles/framework/PuzzleManager.h"
#include "puzzles/framework/PuzzleSetting.h"
#include "services/audio/AmbientManager.h"
#include "services/audio/BGMManager.h"
#include "services/camera/CameraController.h"
#include "services/input/InputManager.h"
#include "services/language/LanguageManager.h"
#include "services/settings/SettingManager.h"
#include "services/views/ViewManager.h"
#include "ui/notebook/NotebookManager.h"

namespace Marlo {
namespace {

using enum ActionType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using StoryTest = GameTest;

// Calls the handler's click directly, without pointer input. Raising NPC_ResponseClick instead
// skips the NPC and reports the click as already answered.
void Tap(const std::string& npc) { NPCManager::I().GetHandler(npc)->OnClick(); }

TEST_F(StoryTest, AStepUnlocksItsFlowsInTurnAndSkipsTheOptionalPuzzle) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Notebook", "IsAuto": true},
            {"GameFlowId": 10102, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true, "UnlockIds": [10101]},
            {"GameFlowId": 10103, "Type": "Puzzle", "Value": "Day/OneTouch", "IsNecessary": false},
            {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Studio/Geranium", "IsAuto": true})");
    // 10102 is held back by its UnlockIds, while the optional 10103 has none and is open from the
    // start.
    EXPECT_THAT(Main::I()->Flows().CurrentFlows(), ElementsAre(GameFlowId(10101), GameFlowId(10103)));
    // Palette belongs to 10102, which is still locked, so its response must not move the story.
    RaiseAction(NPC_ResponseClick, "Studio/Palette");
    EXPECT_EQ(Flow(), 10101);

    Tap("Studio/Notebook");
    EXPECT_EQ(Flow(), 10102);
    EXPECT_THAT(Saved().PassGroups, ElementsAre(10101));

    Tap("Studio/Palette");
    EXPECT_EQ(Flow(), 10201);
    // Step 1 ended once its two necessary flows were passed. The optional puzzle left open in it
    // is marked as skipped, so that it does not hold up step 2.
    EXPECT_EQ(PuzzleManager::I()->GetState("Day/OneTouch"), PuzzleState::Skip);
    EXPECT_EQ(Saved().Step, 2);
}

TEST_F(StoryTest, WhatATapOnAnNpcGivesIsOnTheDeviceBeforeTheTap) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true},
            {"GameFlowId": 10102, "Type": "NPC_Click", "Value": "Studio/Notebook", "IsAuto": true, "UnlockIds": [10101],
             "End_Getting": ["PigmentGreen"]})");
    const ItemInfo& item = *Hud().Notebook()->GetItemInfo("PigmentGreen");
    Tap("Studio/Palette");
    RunFor(2);
    // False means that the texture had nothing left to send: it went to the device while the tap
    // on the notebook was still awaited. The next check makes sure that the item has not been
    // given yet.
    EXPECT_FALSE(item.MainImage->GetTexture()->SendToDevice());
    EXPECT_FALSE(Hud().Notebook()->HasItem("PigmentGreen"));
}

TEST_F(StoryTest, AnOptionalFlowWhoseItemArrivesAfterItsStepEndedLeavesASaveThatReadsBack) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Notebook", "IsAuto": true},
            {"GameFlowId": 10102, "Type": "NPC_Click", "Value": "Studio/Palette", "IsNecessary": false,
             "End_Getting": ["CatPiece1"]},
            {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Studio/Geranium", "IsAuto": true})");
    // The optional flow is answered first, so its item is on the way when the next line ends the
    // step. The item then arrives in step 2, and saving it there must not spoil the chapter and
    // step.
    RaiseAction(NPC_ResponseClick, "Studio/Palette");
    RaiseAction(NPC_ResponseClick, "Studio/Notebook");  // While the piece still flies to the notebook.
    ASSERT_EQ(Flow(), 10201);
    ASSERT_TRUE(RunUntil([] { return Hud().Notebook()->HasItem("CatPiece1"); }));
    RunFor(2);

    Continue();
    EXPECT_EQ(Saved().Chapter, Chapter::Ch1);
    EXPECT_EQ(Saved().Step, 2);
    EXPECT_EQ(Flow(), 10201);
    EXPECT_TRUE(Hud().Notebook()->HasItem("CatPiece1"));
}

TEST_F(StoryTest, AnAutoFlowBeforeABookkeepingFlowStartsOnce) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Notebook", "IsAuto": true},
            {"GameFlowId": 10102, "Type": "GameFlow"})");
    // 10102 is a GameFlow row that needs no player. Handling it must not make the engine request
    // the click of 10101 a second time.
    EXPECT_EQ(Raised(NPC_RequestClick, "Studio/Notebook"), 1);
}

TEST_F(StoryTest, NightfallHoldsTheStoryAndASaveMadeDuringItContinues) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Notebook", "IsAuto": true,
             "Results": [{"Action": {"Type": "DayToNight", "Value": "2"}}]},
            {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    Tap("Studio/Notebook");
    // The nightfall has the value 2. After 1.8 seconds the story must still wait, and after 2.2 it
    // must have moved on.
    RunFor(1.8f);
    EXPECT_EQ(Flow(), 10101);
    RunFor(0.4f);
    EXPECT_EQ(Flow(), 10201);
    // The save still names step 1 although the story has reached step 2. Continue must get from
    // there to 10201 without a second tap on the notebook.
    EXPECT_EQ(Saved().Step, 1);

    Continue();
    EXPECT_EQ(Flow(), 10201);
}

TEST_F(StoryTest, TwoCinemasInARowEachEndOneFadeEarly) {
    // The fields that both cinemas share, put into each row through {0}. The doubled braces in the
    // format string below come out as single ones.
    constexpr const char* CINEMA =
        R"("Type": "Cinema", "IsAuto": true, "IsTransition": true, "TransitionEnter": "Default", "TransitionExit": "Default")";
    Play(fmt::format(
        R"({{"GameFlowId": 10101, "Value": "PigmentRed", {0}}}, {{"GameFlowId": 10201, "Value": "Storm", {0}}},
                        {{"GameFlowId": 10301, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true}})",
        CINEMA));
    const VideoPlayer& player = *Scenes::FindComponent<VideoPlayer>();
    ASSERT_TRUE(Reaches(10201));
    RunFor(2);
    // Two seconds into the second cinema, the first one's exit fade must neither have hidden the
    // view nor brought back the old clip.
    EXPECT_EQ(player.Clip()->Name(), "Storm");
    EXPECT_TRUE(ViewManager::I()->CinemaView().Opaque());

    ASSERT_TRUE(Reaches(10301));
    // The flow changes one second before the clip ends, so that the exit fade runs over its last
    // second.
    EXPECT_NEAR(player.Clock(), player.Length() - 1, 0.05);
    RunFor(1.5f);
    EXPECT_TRUE(ViewManager::I()->CinemaView().Transparent());
    EXPECT_EQ(InputManager::I()->LockType(), LockType::None);
}

TEST_F(StoryTest, ANewPigmentsCinemaComesOnceBeforeThePuzzleThatUsesIt) {
    Play(R"({"GameFlowId": 10101, "Type": "GameFlow", "Enter_Getting": ["PigmentYellow"]},
            {"GameFlowId": 10201, "Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true})",
         FlowData(Chapter::Ch1, 2));
    // Marks the puzzles as using a pigment, whatever the settings say, so that opening this one
    // has a reason to show the cinema first.
    for (PuzzleInfo* puzzle : SettingManager::I().PuzzleInfos()) {
        puzzle->IsUsingPigment = true;
    }
    ViewManager& views = *ViewManager::I();
    Tap("Studio/Easel");
    ASSERT_TRUE(RunUntil([&] { return views.CinemaView().Opaque(); }));
    // While the cinema covers the screen, the puzzle must not be active yet. It opens when the
    // cinema view has gone.
    EXPECT_EQ(PuzzleManager::I()->ActivatedPuzzleKey(), "");
    ASSERT_TRUE(RunUntil([&] { return views.CinemaView().Transparent() && views.PuzzleView().Opaque(); }));
    // Unknown is the answer when no pigment cinema is due for the puzzle, so opening it again
    // would not show the cinema a second time.
    EXPECT_EQ(PuzzleManager::I()->GetPigmentCinema(FlowMode::Ingame, "Day/OneTouch"), PigmentColor::Unknown);
    EXPECT_EQ(Flow(), 10201);
}

TEST_F(StoryTest, AnUnknownTransferIsLoggedAndPassed) {
    Play(R"({"GameFlowId": 10101, "Type": "Transfer", "Value": "Nowhere", "IsAuto": true},
            {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    // A transfer whose key is in no table would never report its end. The story has to step over
    // it, with one error that names the key.
    EXPECT_TRUE(Reaches(10201));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(StoryTest, WhatAGameHadScheduledEndsWithIt) {
    WriteAsset("Settings/FlowTransferSetting.json", R"({"type": "FlowTransferSetting", "Infos": [
        {"Key": "Late", "IsLockInput": true, "Steps": [{"Type": "Time_Waiting", "Value": "2"}, {"Type": "Tutorial_Drag360"}]}]})");
    Play(R"({"GameFlowId": 10101, "Type": "Transfer", "Value": "Late", "IsAuto": true})");
    // Together with the two second wait inside the transfer, this leaves two things scheduled when
    // the game is unloaded. Five seconds later neither may have happened, and the transfer's input
    // lock must be gone.
    RaiseAction(Panoramic_Enter_Background_Delay, "Kitchen");
    Main::I()->UnloadIngame();
    RunFor(5);
    EXPECT_EQ(Raised(Transfer_End, "Late"), 0);
    EXPECT_FALSE(Scenes::IsLoaded("Kitchen"));
    EXPECT_EQ(InputManager::I()->LockType(), LockType::None);
}

TEST_F(StoryTest, APuzzleOpenedFromAnNpcKeepsTheRoomStillUntilItEnds) {
    Play(R"({"GameFlowId": 10101, "Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true},
            {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    Tap("Studio/Easel");
    // Waits for the camera as well as for the view, so that the lock read afterwards is the one
    // kept for the puzzle and not one from the approach.
    ASSERT_TRUE(
        RunUntil([] { return ViewManager::I()->PuzzleView().Opaque() && !CameraController::I()->IsFocusing(); }));
    RunFor(1);
    EXPECT_EQ(InputManager::I()->LockType(), LockType::CameraRotate);

    // Reports the end of the puzzle without solving it, which is enough to move the flow and
    // release the camera.
    RaiseAction(Puzzle_End, "Day/OneTouch");
    ASSERT_TRUE(Reaches(10201));
    EXPECT_EQ(InputManager::I()->LockType(), LockType::None);
}

TEST_F(StoryTest, APuzzleCanEndTheStory) {
    Play(R"({"GameFlowId": 10101, "Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true})");
    Tap("Studio/Easel");
    RunFor(4);
    RaiseAction(Puzzle_End, "Day/OneTouch");
    // The table has no row after 10101, so the end of this puzzle ends the game and marks the
    // chapter as passed.
    EXPECT_TRUE(RunUntil([] { return !Main::I()->IsPlaying(); }));
    EXPECT_TRUE(DeviceCacher::GetPassChapter(Chapter::Ch1));
}

TEST_F(StoryTest, TheMenuAfterAStoryKeepsTheFontsGlyphPagesAcrossTheSweepThatFreesTheGamesScreens) {
    Play(R"({"GameFlowId": 10101, "Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true})");
    // Glyph pages get their texture when text is drawn, so drawing has to be on before the puzzle
    // opens.
    Screen::SetDrawing(true);
    Tap("Studio/Easel");
    RunFor(4);
    // Weak pointers, because a shared one would itself keep the pages alive and the check at the
    // end could not fail.
    std::vector<std::weak_ptr<Texture2D>> pages;
    for (const std::shared_ptr<Font>& font : {Font::Default(), LanguageManager::I().Font()}) {
        if (font->Atlas().HasTexture()) {
            pages.emplace_back(font->Atlas().CurrentTexture());
        }
    }
    ASSERT_FALSE(pages.empty()) << "the game's texts show a page";

    RaiseAction(Puzzle_End, "Day/OneTouch");
    ASSERT_TRUE(RunUntil([] { return UIManager::I()->Outgame && !UIManager::I()->Ingame; }));
    Step();  // Past the sweep after the game's screens, which the menu is made in and not yet drawn.
    EXPECT_TRUE(std::ranges::none_of(pages, &std::weak_ptr<Texture2D>::expired));
}

TEST_F(StoryTest, TheMenuSetIsReadWhileTheScreenGoesBlackAfterAStorySoThatMakingItReadsNothing) {
    Play(R"({"GameFlowId": 10101, "Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true})");
    Tap("Studio/Easel");
    RunFor(4);
    RaiseAction(Puzzle_End, "Day/OneTouch");
    // Loading something that is already in memory leaves the count as it was. Any template, sprite
    // or texture that had to be read now would raise it.
    const auto expectRead = [](const char* path) {
        const std::size_t loaded = Resources::LoadedCount();
        EXPECT_TRUE(Resources::Load<Template>(path));
        EXPECT_EQ(Resources::LoadedCount(), loaded) << path << ", what it places and its pictures are there";
    };
    // Over the fade a frame reads at most two templates and two pictures (each a sprite and its texture), so that
    // the pictures' decoding leaves the cores to the story's last frames.
    long mostInAFrame = 0;
    // The limit of 300 frames keeps a game that never asks for the set from hanging the test; the
    // assertion below then reports it.
    for (int frame = 0; frame < 300 && !UIManager::I()->IsLoading; ++frame) {  // Black, and the set is asked for.
        const auto before = static_cast<long>(Resources::LoadedCount());
        Step();
        mostInAFrame = std::max(mostInAFrame, static_cast<long>(Resources::LoadedCount()) - before);
    }
    ASSERT_TRUE(UIManager::I()->IsLoading);
    // Two templates and two pictures, where a picture counts twice for its sprite and its texture:
    // 2 + 2 * 2 = 6.
    EXPECT_LE(mostInAFrame, 6);
    expectRead("UI/Outgame");
    ASSERT_TRUE(RunUntil([] { return UIManager::I()->Outgame; }));  // The set is made, and asks for the menu.
    expectRead("UI/Menu");
    ASSERT_TRUE(RunUntil([] { return UIManager::I()->Outgame->Menu; }));
}

TEST_F(StoryTest, TheMenusBackdropGoesToTheDeviceAheadOfTheMenusFirstDrawAfterAStoryAndNoOtherChaptersDoes) {
    Play(R"({"GameFlowId": 10101, "Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true})");
    Screen::SetDrawing(true);
    Tap("Studio/Easel");
    RunFor(4);
    RaiseAction(Puzzle_End, "Day/OneTouch");
    ASSERT_TRUE(RunUntil([] { return UIManager::I()->IsLoading; }));  // Black, and the set is asked for.
    // From here until the menu has faded in a little, only what the menu shows is uploaded.
    const std::shared_ptr<Texture2D> backdrop = Resources::Load<Sprite>("Art/UI/Coast/Day1")->GetTexture();
    // The backdrop's own size is the measure for the limits below. One factor is widened first, so
    // the product is computed in 64 bits.
    const std::int64_t backdropPixels = std::int64_t{backdrop->Width()} * backdrop->Height();
    std::int64_t mostInAFrame = 0;
    const std::int64_t before = GpuTexture::AllUploadedPixels();
    for (int frame = 0; frame < 20; ++frame) {
        const std::int64_t frameBefore = GpuTexture::AllUploadedPixels();
        Step();
        mostInAFrame = std::max(mostInAFrame, GpuTexture::AllUploadedPixels() - frameBefore);
    }
    ASSERT_TRUE(UIManager::I()->Outgame && UIManager::I()->Outgame->Menu);
    // No single frame may send as much as a whole backdrop, so the upload has to be spread out.
    // Over the 20 frames the sum stays below two backdrops, which leaves no room for a second
    // chapter's.
    EXPECT_LT(mostInAFrame, backdropPixels) << "the frame that first draws the menu sends its backdrop";
    EXPECT_LT(GpuTexture::AllUploadedPixels() - before, 2 * backdropPixels) << "one chapter's backdrop is sent";
}

TEST_F(StoryTest, APendingOrPassedPuzzleLeavesItsFlowCurrentAndALockIsReplaced) {
    Play(R"({"GameFlowId": 10101, "Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true},
            {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    ViewManager& views = *ViewManager::I();
    Tap("Studio/Easel");
    ASSERT_TRUE(RunUntil([&] { return views.PuzzleView().Opaque(); }));
    // The puzzle already holds CameraRotate. Zoom is added so that the next check can tell taking
    // one lock away from clearing them.
    InputManager::I()->AddLock(LockType::CameraRotate | LockType::Zoom);

    RaiseAction(Puzzle_Pending, "Day/OneTouch");
    EXPECT_EQ(InputManager::I()->LockType(), LockType::Zoom);
    EXPECT_TRUE(RunUntil([&] { return views.PuzzleView().Transparent(); }));
    // Passing records the puzzle as solved but leaves the flow at 10101. In the other tests it is
    // Puzzle_End that moves the story on.
    RaiseAction(Puzzle_Pass, "Day/OneTouch");
    RunFor(1);
    EXPECT_TRUE(PuzzleManager::I()->IsPassPuzzle("Day/OneTouch"));
    EXPECT_EQ(Flow(), 10101);

    RaiseAction(Input_Lock, "CameraRotate");
    // A lock raised as an action takes the place of the one before: Click alone remains, not Click
    // together with CameraRotate.
    RaiseAction(Input_Lock, "Click");
    EXPECT_EQ(InputManager::I()->LockType(), LockType::Click);
}

TEST_F(StoryTest, ContinueRebuildsWhatThePassedFlowsLeft) {
    // Starting at step 3 makes steps 1 and 2 the past, whose lasting effects must be rebuilt
    // without being played.
    FlowData progress(Chapter::Ch1, 3);
    progress.PassGroups = {10399};  // The table no longer has it.
    Play(R"({"GameFlowId": 10101, "Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true,
             "End_Getting": ["PigmentYellow", "CatPiece1"],
             "Results": [{"Action": {"Type": "Cinema_Pigment", "Value": "Yellow"}},
                         {"Action": {"Type": "LookAtNPC", "Value": "Kitchen/Stove"}}],
             "Audios": [{"Action": "PlayBGM", "Key": "Music/Night", "ListeningEvent": "End"},
                        {"Action": "PlayBGM", "Key": "Music/Day", "ListeningEvent": "Start"},
                        {"Action": "JoinAmbience", "Ambient": {"Sound": "Ambience/Rain", "FadeTime": 1}},
                        {"Action": "JoinAmbience", "Ambient": {"Sound": "Ambience/Harbour"}}]},
            {"GameFlowId": 10102, "Type": "Puzzle", "Value": "Day/DayRadio", "IsNecessary": false, "End_Getting": ["CatPiece2"]},
            {"GameFlowId": 10201, "Type": "GameFlow", "Enter_Using": ["CatPiece1"],
             "Results": [{"Action": {"Type": "Panoramic_Enter", "Value": "Kitchen"}},
                         {"Action": {"Type": "LookAtNPC", "Value": "Kitchen/StudioDoor"}}],
             "Audios": [{"Action": "LeaveAmbience", "Ambient": {"Sound": "Ambience/Rain", "FadeTime": 3}}]},
            {"GameFlowId": 10301, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})",
         progress);
    EXPECT_EQ(PanoramicManager::I()->Current(), "Kitchen");
    // Both passed steps turn the camera to an NPC. The later one counts, so it must face the door
    // and not the stove, to within one degree.
    EXPECT_LT(CameraController::I()->AngleTo(NPCManager::I().GetHandler("Kitchen/StudioDoor")->LookAtPos()), 1);
    // CatPiece1 was given in step 1 and used up in step 2. CatPiece2 belongs to an optional puzzle
    // that was not solved, so the pigment alone is left.
    EXPECT_THAT(Hud().Notebook()->Items(), ElementsAre("PigmentYellow"));
    EXPECT_TRUE(DeviceCacher::GetPigmentData(FlowMode::Ingame).YellowCinema);
    EXPECT_TRUE(PuzzleManager::I()->IsPassPuzzle("Day/OneTouch"));
    EXPECT_FALSE(PuzzleManager::I()->IsPassPuzzle("Day/DayRadio"));
    // Music/Night is listed first but starts at the flow's End, after Music/Day at its Start. The
    // rebuild has to follow the events and not the order of the list.
    EXPECT_EQ(BGMManager::I()->PlayingKey(), "Music/Night");
    const auto playing = AmbientManager::I()->PlayingKeys();
    const std::vector<std::string> beds(playing.begin(), playing.end());
    EXPECT_THAT(beds, Contains(HasSubstr("Harbour")));
    // Rain joined in step 1 and left in step 2. Harbour was never told to leave and must still be
    // playing.
    EXPECT_THAT(beds, Not(Contains(HasSubstr("Rain"))));
}

// Tests of rooms that are built before the game switches to them. Being ready early must not
// change when a room appears, so frames are counted from the moment Current changes.
class RoomsAhead : public GameTest {
protected:
    /// While the studio still shows, the kitchen is on its way; once the game switches to it, it appears as a room
    /// that is loaded only then would: built in the next frame and shown in the one after.
    void ExpectTheKitchenReadyAheadAndShownOnTime() {
        EXPECT_EQ(PanoramicManager::I()->Current(), "Studio");
        EXPECT_TRUE(Scenes::IsLoading("Kitchen"));
        ASSERT_TRUE(RunUntil([] { return PanoramicManager::I()->Current() == "Kitchen"; }));
        Step();
        EXPECT_FALSE(Scenes::IsLoaded("Kitchen"));
        Step();
        EXPECT_TRUE(Scenes::IsLoaded("Kitchen"));
    }
};

TEST_F(RoomsAhead, ARoomIsBuiltWhileTheMaskComesDownAndAppearsAsSoonAsBefore) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    RaiseAction(Panoramic_Enter, "Kitchen");
    Step();
    ExpectTheKitchenReadyAheadAndShownOnTime();
}

TEST_F(RoomsAhead, ARoomBuiltAheadLoadsALittleInEachFrameAndIsFinishedWhenItIsWantedSooner) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    RaiseAction(Panoramic_Enter, "Kitchen");
    long mostInAFrame = 0;
    // Measures each frame by itself, up to and including the one in which the room is shown, so
    // one heavy frame cannot hide behind an average.
    while (!Scenes::IsLoaded("Kitchen")) {
        const auto before = static_cast<long>(Resources::LoadedCount());
        Step();
        mostInAFrame = std::max(mostInAFrame, static_cast<long>(Resources::LoadedCount()) - before);
    }
    EXPECT_LE(mostInAFrame, 2);  // A sprite of the room's sheet with its picture.

    // Switched to before it is built: what is left is built at once, and the room appears as one loaded then would.
    for (const bool isSync : {true, false}) {
        SCOPED_TRACE(isSync);
        const std::string next = isSync ? "Studio" : "Kitchen";
        PanoramicManager::I()->Prepare(next);
        // A single frame after Prepare is too short to finish the room, so the switch finds it
        // half built.
        Step();
        PanoramicManager::I()->SwitchPanoramic(isSync, next, {}, 0);
        // The ordinary switch needs one frame more than the switch at once before its room is due.
        if (!isSync) {
            Step();
        }
        EXPECT_FALSE(Scenes::IsLoaded(next));
        const std::size_t loadedBefore = Resources::LoadedCount();
        Step();
        EXPECT_TRUE(Scenes::IsLoaded(next));
        if (!isSync) {  // A switch at once lets go of the room that it leaves in this frame.
            EXPECT_EQ(Resources::LoadedCount(), loadedBefore) << "the frame that shows it has its first draw to make";
        }
    }
}

TEST_F(RoomsAhead, ARoomBuiltAheadSendsItsPicturesToTheDeviceOverFramesAndItsFirstFrameUploadsNothing) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    Screen::SetDrawing(true);
    Step();
    RaiseAction(Panoramic_Enter, "Kitchen");
    std::int64_t uploaded = 0;
    std::int64_t mostInAFrame = 0;
    while (!Scenes::IsLoaded("Kitchen")) {
        const std::int64_t before = GpuTexture::AllUploadedPixels();
        Step();
        // After the loop this still holds what the last frame sent, the one in which the kitchen
        // was shown.
        uploaded = GpuTexture::AllUploadedPixels() - before;
        mostInAFrame = std::max(mostInAFrame, uploaded);
    }
    constexpr std::int64_t FACE = 1024 * 1024;
    EXPECT_LE(mostInAFrame, 2 * FACE) << "about a face of the room in each frame";

    // It appears, and is drawn as the mask lifts, from what is on the device already.
    const std::int64_t shownAt = GpuTexture::AllUploadedPixels() - uploaded;
    RunFor(1);
    EXPECT_EQ(GpuTexture::AllUploadedPixels() - shownAt, 0);
}

TEST_F(RoomsAhead, TheRoomThatACinemaEndsInIsBuiltOverItsLastSecondsAndAppearsAsSoonAsBefore) {
    Play(R"({"GameFlowId": 10101, "Type": "Cinema", "Value": "Storm", "IsAuto": true, "IsTransition": true,
             "TransitionEnter": "Default", "TransitionExit": "Default",
             "Results": [{"Action": {"Type": "Panoramic_Enter", "Value": "Kitchen"}}]},
            {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Kitchen/Stove", "IsAuto": true})");
    const VideoPlayer& player = *Scenes::FindComponent<VideoPlayer>();
    EXPECT_EQ(Flow(), 10101);
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoading("Kitchen"); }));
    constexpr float FADE_OUT = 1;  // The step's exit transition, by which the cinema ends early.
    // The cinema stops one second before the clip does. Building starts 1.5 seconds before that
    // stop, which is 2.5 seconds before the end of the clip.
    EXPECT_NEAR(player.Length() - FADE_OUT - player.Clock(), 1.5, 0.05);
    ExpectTheKitchenReadyAheadAndShownOnTime();
    EXPECT_TRUE(Reaches(10201));
}

TEST_F(RoomsAhead, TheFirstRoomOfTheNextChapterIsBuiltOverTheLastCinemaOfTheChapterBefore) {
    Play(R"({"GameFlowId": 40101, "Type": "Cinema", "Value": "Storm", "IsAuto": true, "IsTransition": true,
             "TransitionEnter": "Default", "TransitionExit": "Default"},
            {"GameFlowId": 50101, "Type": "NPC_Click", "Value": "StudioNight/LightSwitch", "IsAuto": true})",
         FlowData(Chapter::Ch4));
    const VideoPlayer& player = *Scenes::FindComponent<VideoPlayer>();
    EXPECT_EQ(Flow(), 40101);
    // The room comes from the first flow of chapter 5 while chapter 4 is still playing, so the
    // search for the next room has to look past the end of a chapter.
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoading("StudioNight"); }));
    constexpr float FADE_OUT = 1;
    EXPECT_NEAR(player.Length() - FADE_OUT - player.Clock(), 1.5, 0.05);
    EXPECT_EQ(PanoramicManager::I()->Current(), "Studio");
    ASSERT_TRUE(RunUntil([] { return PanoramicManager::I()->Current() == "StudioNight"; }));
    Step();
    EXPECT_FALSE(Scenes::IsLoaded("StudioNight"));
    Step();
    EXPECT_TRUE(Scenes::IsLoaded("StudioNight"));  // When it would have appeared, built then.
    EXPECT_TRUE(Reaches(50101));
}

TEST_F(RoomsAhead, AMemoryThatAQuoteLeadsIntoIsBuiltWhileTheQuoteShowsAndAppearsAsSoonAsBefore) {
    Play(R"({"GameFlowId": 10101, "Type": "Quote", "Value": "Quote/Memory", "IsAuto": true, "IsTransition": true,
             "TransitionEnter": "Default", "TransitionExit": "Default"},
            {"GameFlowId": 10201, "Type": "Panoramic", "Value": "Memory", "IsAuto": true},
            {"GameFlowId": 10301, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    // The quote names no room itself. Memory is taken from the flow behind it, and loading begins
    // while 10101 is still current.
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoading("Memory"); }));
    EXPECT_EQ(Flow(), 10101);
    EXPECT_EQ(PanoramicManager::I()->Current(), "Studio");
    ASSERT_TRUE(RunUntil([] { return PanoramicManager::I()->Current() == "Memory"; }));
    EXPECT_FALSE(Scenes::IsLoaded("Memory"));
    Step();
    EXPECT_TRUE(Scenes::IsLoaded("Memory"));  // In the frame after its switch, as one loaded only then.
}

TEST_F(RoomsAhead, ARoomBuiltAheadWhileItIsStillBeingLeftIsDroppedAloneAndTheRoomLeavesOnTime) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    constexpr float UNLOAD_DELAY = 2;
    // The delay keeps the studio loaded for two seconds after the switch, so that it can be
    // prepared while the old one is still there.
    PanoramicManager::I()->SwitchPanoramic(false, "Kitchen", {}, UNLOAD_DELAY);
    Step();
    PanoramicManager::I()->Prepare("Studio");  // A quick way back to the room that is still on screen.
    Step();
    // Preparing another room drops the studio that was being built. The one on screen has the same
    // name and must survive this, then leave when its own delay is over.
    PanoramicManager::I()->Prepare("Memory");  // And then somewhere else after all.
    Step(2);
    EXPECT_TRUE(Scenes::IsLoaded("Studio"));
    EXPECT_FALSE(Scenes::IsLoading("Studio"));
    RunFor(UNLOAD_DELAY + 1);
    EXPECT_TRUE(Scenes::IsLoaded("Kitchen"));
    EXPECT_FALSE(Scenes::IsLoaded("Studio"));
    EXPECT_FALSE(Scenes::IsLoading("Studio"));
}

TEST_F(RoomsAhead, TheLightThatAStepLeavesItsRoomUnderIsSentWhileTheStepPlaysSoThatTheChangeOnlySwitches) {
    Play(R"({"GameFlowId": 50101, "Type": "NPC_Click", "Value": "Night/LightSwitch", "IsAuto": true,
             "Results": [{"Action": {"Type": "Panoramic_Change", "Value": "LightTurnOff"}}]},
            {"GameFlowId": 50201, "Type": "NPC_Click", "Value": "Night/Geranium", "IsAuto": true})",
         FlowData(Chapter::Ch5));
    ASSERT_EQ(PanoramicManager::I()->Current(), "StudioNight");
    Screen::SetDrawing(true);
    Step();  // The room as it is.
    std::int64_t mostInAFrame = 0;
    // Gives the game 120 frames to send the pictures of the changed light in small portions,
    // before the tap needs them.
    for (int frame = 0; frame < 120; ++frame) {
        const std::int64_t before = GpuTexture::AllUploadedPixels();
        Step();
        mostInAFrame = std::max(mostInAFrame, GpuTexture::AllUploadedPixels() - before);
    }
    constexpr std::int64_t FACE = 1024 * 1024;
    EXPECT_LE(mostInAFrame, 2 * FACE) << "about a face of the room in each frame";

    const std::int64_t before = GpuTexture::AllUploadedPixels();
    Tap("Night/LightSwitch");
    Step(2);
    // Not one pixel may be uploaded by the change itself. The checks on the door below make sure
    // that the dark picture is really shown, as a change that did nothing would also upload
    // nothing.
    EXPECT_EQ(GpuTexture::AllUploadedPixels() - before, 0);
    EXPECT_EQ(Flow(), 50201);
    const SceneObject* door = Scenes::Find("StudioNight/KitchenDoor/Dark/KitchenDoor");
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->IsActive());
    EXPECT_EQ(door->GetComponent<SpriteRenderer>()->GetSprite()->ResourcePath(), "Rooms/StudioNight/KitchenDoor");
}

TEST_F(StoryTest, ADreamlandBlursOnEntryAndRunsItsTransfer) {
    Play(R"({"GameFlowId": 10101, "Type": "Transfer_EnterPanoramic", "Value": "Dream"},
            {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    const RawImage& room = *ViewManager::I()->PanoramicView().RenderTarget();
    // The material before the entry serves as the reference: another one means that the blur is
    // on, and the same one again that it is over.
    const auto sharp = room.GetMaterial();
    RaiseAction(Panoramic_Enter, "Dream");
    EXPECT_TRUE(RunUntil([&] { return room.GetMaterial() != sharp; }));
    EXPECT_TRUE(RunUntil([&] { return room.GetMaterial() == sharp; }));
    EXPECT_TRUE(Reaches(10201));
}

TEST_F(StoryTest, QuittingDoesNotPassAMemory) {
    Play(R"({"GameFlowId": 10101, "Type": "Panoramic", "Value": "Memory", "IsAuto": true},
            {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    // The memory is left in the middle by restarting. Its flow must still be current, and its room
    // must be opened again.
    Continue();
    EXPECT_EQ(Flow(), 10101);
    EXPECT_TRUE(Scenes::IsLoaded("Memory"));
}

TEST_F(StoryTest, AThoughtCoolsDownButLeavingTheRoomDoesNotMuteIt) {
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    const std::string thought = NPCManager::I().GetClickAction("Studio/Geranium").Value;
    // A cooldown of 100 seconds is far longer than this test runs, so a thought that is heard
    // again was not released by time.
    NPCManager::I().SetCDTime(100);
    for (int tap = 0; tap < 2; ++tap) {
        Tap("Studio/Geranium");
        RunFor(3);
    }
    // Two taps three seconds apart give one thought, as the second falls into the cooldown.
    EXPECT_EQ(Raised(OS_Lower, thought), 1);

    // Goes to the kitchen and back. The tap after that must be heard although the 100 seconds are
    // not over, which brings the count to 2.
    for (const char* room : {"Kitchen", "Studio"}) {
        RaiseAction(Panoramic_Enter_Background, room);
        RunFor(1);
    }
    Tap("Studio/Geranium");
    RunFor(3);
    EXPECT_EQ(Raised(OS_Lower, thought), 2);
}

TEST_F(StoryTest, AnAchievementInAGameWithoutThemIsOnlyWarnedAbout) {
    // Written before Play, so that the game starts with achievements turned off. The later action
    // must then leave a line in the log and create no manager.
    WriteAsset("Settings/BuildSetting.json", R"({"type": "BuildSetting", "IsAchievement": false})");
    Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})");
    RaiseAction(SetAchievement, "FirstStroke");
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Not enabled achievement")));
    EXPECT_FALSE(AchievementManager::HasCreated());
}

}  // namespace
}  // namespace Marlo
