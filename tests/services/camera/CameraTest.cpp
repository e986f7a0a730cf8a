/*
 * Checks the room camera: drags, tilts, pinches, focusing on a target, the move to an NPC and the
 * swaying walk. The fixture writes its own settings and restarts with a fixed screen size, so that
 * angles and times can be worked out by hand. The tests feed input or call the camera, run some
 * frames and read yaw, pitch and field of view.
 */
#include "services/camera/NPCCameraMove.h"
#include "services/camera/WalkPattern.h"
#include "support/ViewsTest.h"

namespace Marlo {
namespace {

constexpr float CLOSE = 0.01f;

/// Something to look at, at a bearing from the camera.
struct Figure : INPCCameraTarget {
    // Nothing here destroys the scene object, so the place remains when a temporary Figure is
    // gone, as a focus that is still running needs.
    Transform& Place = SceneObject::Create("Figure").GetTransform();
    std::optional<NPCCameraOverride> Override;

    // Turns a point five units straight ahead by the yaw, so facing the figure from the origin
    // means having exactly this yaw.
    explicit Figure(float yaw) { Place.SetPosition(FromEuler({0, yaw, 0}) * Vec3(0, 0, 5)); }

    Transform& LookAtPos() const override { return Place; }
    std::optional<NPCCameraOverride> TryGetCameraOverride() const override { return Override; }
};

/// With round numbers in place of the game's tuning.
class RoomCamera : public ViewsTest {
protected:
    RoomCamera() {
        // Both settings are written before the restart, so that the restarted engine starts with
        // them.
        WriteAsset("Settings/InputSetting.json", R"({"type": "InputSettings", "MobileZoomSpeed": 30})");
        WriteAsset("Settings/ControllerSettings.json", R"({"type": "ControllerSetting", "PuzzleShowDuration": [0.5, 1],
                                                           "PuzzleFocusEase": "Linear", "PuzzleZoomEase": "Linear"})");
        Restart([](RuntimeOptions& options) { options.screenSize = {1920, 1080}; });
        PlaceViews();
        Eye().ResetFOV();
        Step();
    }

    static float FieldOfView() { return Eye().MainCamera().FieldOfView; }
};

TEST_F(RoomCamera, ADragTurnsItInTheSameFrameSoThatTheRoomFollowsTheFinger) {
    Send(Finger::Down, {0, 0});
    // The field of view of 60 degrees spans the 1080 pixels of height, so 108 pixels are 6
    // degrees. The view turns against the finger, which keeps the room under it.
    Send(Finger::Move, {108, 0});
    EXPECT_NEAR(Yaw(), -6, CLOSE);
    EXPECT_NEAR(Pitch(), 0, CLOSE);
}

TEST_F(RoomCamera, PitchStopsAtItsLimitsAndThereIsNeverAnyRoll) {
    for (const float way : {1.f, -1.f}) {
        Send(Finger::Down, {0, 0});
        for (int move = 1; move <= 100; ++move) {
            // The 2000 pixels in all would turn the view by about 111 degrees, well past the limit
            // of 80. The pixel sideways in each move turns the yaw as well, where a roll could
            // creep in.
            Send(Finger::Move, {move, way * 20 * move});
            ASSERT_LE(std::abs(Pitch()), 80 + CLOSE);
        }
        Send(Finger::Up, {100, way * 2000});
        EXPECT_NEAR(Pitch(), way * 80, CLOSE);
        // The camera's right axis stays level as long as there is no roll.
        EXPECT_NEAR(Eye().CameraTransform().Right().y, 0, 1e-4);
    }
}

TEST_F(RoomCamera, AHardFlickUpwardsDoesNotTurnItRound) {
    Eye().ForceOrientation(FromEuler({-75, 30, 0}));
    // 400 pixels are about 22 degrees and would take the pitch from -75 past -90, where the view
    // tips over and the yaw flips to the opposite side.
    Drag({0, 200}, {0, -200});
    EXPECT_NEAR(Pitch(), -80, CLOSE);
    EXPECT_NEAR(Yaw(), 30, CLOSE);
}

TEST_F(RoomCamera, ATiltWaitsForAFrameWithoutADragAndThenTurnsItSmoothly) {
    Eye().GyroInput({0, 10, 0});
    Eye().DragInput({20, 0, 0});
    Step();
    // The frame with the drag applies the drag alone. The tilt of 10 degrees is kept for the next
    // frame and spread over several, ending at 30.
    EXPECT_NEAR(Yaw(), 20, CLOSE);
    Step();
    EXPECT_GT(Yaw(), 20 + CLOSE);
    EXPECT_LT(Yaw(), 30 - CLOSE);
    RunFor(2);
    EXPECT_NEAR(Yaw(), 30, CLOSE);
    EXPECT_NEAR(Eye().CameraTransform().Right().y, 0, 1e-4);
}

TEST_F(RoomCamera, OnceADragOrATiltIsOverTheViewComesToRest) {
    const auto expectRest = [this](const std::string& after) {
        RunFor(2);
        const Quat rested = Eye().CameraTransform().Rotation();
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            // The comparison is exact, so even a rounding error that creeps in from frame to frame
            // fails it.
            ASSERT_EQ(Eye().CameraTransform().Rotation(), rested) << after << ", frame " << frame;
        }
    };
    // Sixteen bearings with pitches from -20 to about 18 degrees, since a rounding error may show
    // at some angles and not at others.
    for (float yaw = 0; yaw < 360; yaw += 23) {
        Eye().ForceOrientation(FromEuler({yaw / 9 - 20, yaw, 0}));
        expectRest(fmt::format("a drag to {} degrees", yaw));
    }
    Eye().GyroInput({3, 17, 0});
    Step();
    // Zero input ends the tilt; what is left of it still has to play out.
    Eye().GyroInput({0, 0, 0});
    expectRest("a tilt");
}

TEST_F(RoomCamera, APinchZoomsBetweenTheLimitsWithoutTurningIt) {
    for (const auto& [notches, limit] : {std::pair{7.f, 30.f}, {-7.f, 60.f}}) {
        Input::Push(WheelInput{notches});
        RunFor(4);
        EXPECT_EQ(FieldOfView(), limit);
    }
    EXPECT_EQ(Yaw(), 0);
}

TEST_F(RoomCamera, AFocusTakesItsTimeFromTheAngleWithinLimitsAndRestsOnItsTarget) {
    struct Case {
        float Yaw, Speed, Seconds;
    };
    // The time is the angle divided by the speed: 80 / 40 gives 2 s. 10 / 40 would be 0.25 s and
    // is raised to 0.5, and 170 / 10 would be 17 s and is cut to 10. IMMEDIATE takes no time at
    // all.
    for (const Case each :
         {Case{80, 40, 2}, Case{10, 40, 0.5f}, Case{-170, 10, 10}, Case{45, CameraController::IMMEDIATE, 0}}) {
        Eye().ForceOrientation(NO_ROTATION);
        EXPECT_NEAR(Eye().DoFocus(Figure(each.Yaw).Place, each.Speed, Ease::InOutSine).Duration(), each.Seconds, CLOSE);
        RunFor(each.Seconds + 1);
        EXPECT_NEAR(Yaw(), each.Yaw, CLOSE);
        EXPECT_FALSE(Eye().IsFocusing());
    }
}

TEST_F(RoomCamera, AMoveToAnNpcLocksInputAndShowsItsPuzzleOnTheWay) {
    NPCCameraMove move = NPCCameraMove::GenerateByClick(Figure(80));
    float yawAtMoveEnd = 0;
    // Both callbacks are kept: the first notes the yaw at the end of the move, the second starts
    // the puzzle's fade, sized to the time that remains.
    move.OnMoveEnd([&] { yawAtMoveEnd = Yaw(); }).OnMoveEnd(Views().PuzzleView().DoFade(1, move.GetMoveEndDuration()));
    move.Play();

    RunFor(0.9f);
    EXPECT_EQ(InputManager::I()->LockType(), LockType::Click | LockType::CameraRotate);
    EXPECT_TRUE(Views().PuzzleView().Transparent());
    RunFor(1.2f);
    // The move counts as ended when half of the 80 degrees are behind it. The fade starts there,
    // after the check at 0.9 s that still finds the puzzle transparent, and is over with the turn
    // and the zoom by 2.1 s.
    EXPECT_NEAR(yawAtMoveEnd, 40, 1);
    EXPECT_NEAR(Yaw(), 80, CLOSE);
    EXPECT_EQ(FieldOfView(), 20);
    EXPECT_TRUE(Views().PuzzleView().Opaque());
    EXPECT_EQ(InputManager::I()->LockType(), LockType::None);
}

TEST_F(RoomCamera, AnNpcMaySetThePaceAndRefuseTheZoom) {
    Figure figure(90);
    figure.Override = {.IsCameraZoom = false, .IsOverrideSpeed = true, .OverrideFocusSpeed = 10};
    // 90 degrees at the overriding speed of 10 take 9 s.
    EXPECT_NEAR(NPCCameraMove::GenerateByClick(figure).ActiveTween().Duration(), 9, CLOSE);
    RunFor(10);
    EXPECT_EQ(FieldOfView(), 60);
}

TEST_F(RoomCamera, AWalkSwaysAboutWhereItBeganAndEndsThere) {
    WriteAsset("Walk.json", R"({"type": "WalkPatternSaveFile", "ZoomFOVCurve": [[0, 60], [1, 40]], "Samples": [
        {"Time": 0, "Orientation": [0, 5, 0]}, {"Time": 0.5, "Orientation": [0, 8, 0]},
        {"Time": 1, "Orientation": [0, 8, 0]}, {"Time": 2, "Orientation": [0, 9, 0]}]})");
    const auto walk = Resources::Load<WalkPatternSaveFile>("Walk");
    walk->AlignOrientation();
    walk->CutRedundantSamples();
    // Aligned to the first sample, the yaws 5, 8, 8 and 9 become 0, 3, 3 and 4. One of the two
    // equal samples is cut, which leaves three.
    EXPECT_EQ(walk->Samples.size(), 3);

    Eye().ForceOrientation(FromEuler({0, 90, 0}));
    Eye().DoZoom(walk);
    RunFor(0.75f);
    // The samples are offsets from where the walk began, so a 3 at this time gives 90 + 3.
    EXPECT_NEAR(Yaw(), 93, CLOSE);
    EXPECT_LT(FieldOfView(), 50);
    RunFor(4);
    EXPECT_NEAR(Yaw(), 90, CLOSE);
    EXPECT_EQ(FieldOfView(), 60);
}

}  // namespace
}  // namespace Marlo
