/*
 * Drives the input system with made-up touches, keys, wheel turns and gyroscope readings and
 * checks what comes out: notes from listeners, the camera's turn and zoom, and pixels on the
 * screen. The fixture builds a cat whose tail carries the collider, and its listeners append to a
 * shared list that a check empties as it reads. Tap and drag positions count from the middle of
 * the screen, where the cat is.
 */
#include "engine/input/Clickable.h"
#include "engine/input/physics/Collider2D.h"
#include "services/input/BackController.h"
#include "services/input/EventTriggerBehaviourBase.h"
#include "services/input/HitTrigger.h"
#include "services/input/LockHold.h"
#include "services/input/Touch.h"
#include "support/ViewsTest.h"

namespace Marlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TapListener : Component, IClickable {
    Action OnTapped;
    void OnClick() override { OnTapped(); }
};

class InputHub : public ViewsTest {
protected:
    /// A cat straight ahead, whose tail is what takes the hit.
    InputHub() {
        SceneObject& cat = Make(R"({"name": "Cat", "layer": 8, "position": [0, 0, 5],
                                    "children": [{"name": "Tail", "BoxCollider": {"size": [2, 2, 1]}}]})");
        cat.AddComponent<TapListener>().OnTapped = Note("cat");
        cat.Find("Tail")->AddComponent<TapListener>().OnTapped = Note("tail");
        InputManager::I()->OnClicked.Add(Note("any"));
        Step();
    }

    Action Note(std::string what) {
        return {this, [this, what] { m_notes.push_back(what); }};
    }
    // Empties the list, so a later check sees just what was noted since.
    std::vector<std::string> TakeNotes() { return std::exchange(m_notes, {}); }

private:
    std::vector<std::string> m_notes;
};

TEST_F(InputHub, ATapReachesWhatItHitsAndThenEverythingAboveThat) {
    Tap({0, 0});
    EXPECT_THAT(TakeNotes(), ElementsAre("tail", "cat", "any"));
    Tap({500, 0});
    EXPECT_THAT(TakeNotes(), ElementsAre("any"));
}

TEST_F(InputHub, EveryProbeOfAFrameHitsWhatIsUnderItsOwnPoint) {
    Touch onCat;
    onCat.position = Screen::Size() / 2.f;
    onCat.updateTick = 7;
    // Both touches carry the same tick, so a hit that was remembered by tick alone would be
    // returned for the wrong point. The second round asks again after the other point has been
    // asked.
    Touch beside = onCat;
    beside.position.x += 500;
    for (int round = 0; round < 2; ++round) {
        const RaycastResult hit = InputManager::I()->FindCastResult(onCat);
        ASSERT_TRUE(hit.object);
        EXPECT_EQ(hit.object->Name(), "Tail");
        EXPECT_FALSE(InputManager::I()->FindCastResult(beside).object);
    }
}

TEST_F(InputHub, ALongOrMovedTouchIsNoTapAndACancelledOneTapsOnce) {
    Send(Finger::Down, {0, 0});
    // A touch held for the maximum time, and one moved by exactly the maximum distance, are
    // already no taps.
    RunFor(InputManager::Settings()->MaximumTapTime);
    Send(Finger::Up, {0, 0});
    Drag({0, 0}, {InputManager::Settings()->MaximumTapDistance, 0});
    EXPECT_THAT(TakeNotes(), IsEmpty());

    Send(Finger::Down, {0, 0});
    Send(Finger::Cancel, {0, 0});
    Step(3);
    EXPECT_EQ(std::ranges::count(TakeNotes(), "any"), 1);
}

TEST_F(InputHub, EachOfTwoFingersThatAreDownTogetherTapsOnItsLift) {
    Send(Finger::Down, {0, 0}, 0);
    Send(Finger::Down, {500, 0}, 1);
    // The second finger lifts first, beside the cat, and gives the first any; the other then gives
    // tail, cat and any.
    Send(Finger::Up, {500, 0}, 1);
    Send(Finger::Up, {0, 0}, 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("any", "tail", "cat", "any"));
}

TEST_F(InputHub, EachLockStopsOnlyItsOwnGesture) {
    struct Case {
        LockType Lock;
        bool Taps, Drags, Zooms, Tilts;
    };
    InputManager::I()->SetMotionControl(true);
    for (const Case each :
         {Case{LockType::None, true, true, true, true}, Case{LockType::CameraRotate, true, false, true, false},
          Case{LockType::Click | LockType::Zoom, false, true, false, true},
          Case{LockType::All, false, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(each.Lock));
        InputManager::I()->Lock(each.Lock);
        // Puts the view back, so that turns and zooms of the earlier case do not count in this
        // one.
        Eye().ForceOrientation(NO_ROTATION);
        Eye().ResetFOV();
        const float widest = Eye().MainCamera().FieldOfView;

        Tap({0, 0});
        EXPECT_EQ(!TakeNotes().empty(), each.Taps);
        Drag({0, 0}, {100, 0});
        EXPECT_EQ(Yaw() < -1, each.Drags);
        Input::Push(WheelInput{1});
        RunFor(1);
        EXPECT_EQ(Eye().MainCamera().FieldOfView < widest - 1, each.Zooms);
        Input::Push(GyroInput{{1, 0, 0}});
        Step(10);
        Input::Push(GyroInput{});
        Step();
        EXPECT_EQ(Pitch() < -1, each.Tilts);
        EXPECT_THAT(TakeNotes(), IsEmpty());
    }
}

// A puzzle sets its bits outright; a camera move on the way to it holds its own and gives back only those.
TEST_F(InputHub, AHolderLetsGoOfItsOwnBitsOnlyAndGoingHomeClearsEveryBit) {
    InputManager& input = *InputManager::I();
    input.AddLock(LockType::CameraRotate);
    {
        LockHold move;
        move.Take(LockType::Click | LockType::Drag);
        // The hold still keeps Click, so removing it from the plain lock does not open it.
        input.RemoveLock(LockType::Click);
        EXPECT_EQ(input.LockType(), LockType::Click | LockType::CameraRotate);
        move.Release();
        // The hold took Drag as well, yet the turn stays locked, because CameraRotate was set
        // before and not by the hold.
        EXPECT_EQ(input.LockType(), LockType::CameraRotate);
        Drag({0, 0}, {100, 0});
        EXPECT_EQ(Yaw(), 0);
        // Taken just before the scope closes, so the destructor has to give it back.
        move.Take(LockType::Zoom);
    }
    EXPECT_EQ(input.LockType(), LockType::CameraRotate) << "a hold that is gone has let go";

    LockHold dialog;
    dialog.Take(LockType::Click);
    // Clears the bits of live holds too. The hold stays usable, and its next take brings Zoom
    // without the Click it had before.
    input.UnLock();
    EXPECT_EQ(input.LockType(), LockType::None);
    dialog.Take(LockType::Zoom);
    EXPECT_EQ(input.LockType(), LockType::Zoom);
}

TEST_F(InputHub, ADragThatBeginsOnTheInterfaceOrInTheMenuLeavesTheRoomStill) {
    Put(MakeCanvas(Views().UIView()), R"({"name": "Panel", "size": [200, 200], "Image": {}})");
    // Begins on the panel, which reaches 100 to each side, and ends beyond it: where a drag begins
    // decides. The drags from 200 begin beside it.
    Drag({0, 0}, {300, 0});
    EXPECT_EQ(Yaw(), 0);

    InputManager::I()->SetInputFXMode(InputFXMode::Outgame);
    Drag({200, 0}, {300, 0});
    EXPECT_EQ(Yaw(), 0);

    InputManager::I()->SetInputFXMode(InputFXMode::Ingame);
    Drag({200, 0}, {300, 0});
    EXPECT_LT(Yaw(), -1);
}

TEST_F(InputHub, ATapSparklesWhereItLandsButNotUnderTheBrush) {
    const auto isLit = [this] {
        Step(4);
        return std::ranges::any_of(Screen::Capture().Pixels, [](Color32 pixel) { return pixel.r > 0; });
    };
    InputManager::I()->SetClickState(InputFXState::Painting);
    Tap({300, 100});
    EXPECT_FALSE(isLit());

    InputManager::I()->SetClickState(InputFXState::Panoramic);
    for (int tap = 0; tap < 3; ++tap) {
        Tap({300, 100});
        // The tap is 300 and 100 from the middle of a screen of 1280 by 720, so its pixel is 940,
        // 460.
        EXPECT_GT(Screen::Capture().At(640 + 300, 360 + 100).r, 0);
        RunFor(1);
        EXPECT_FALSE(isLit());
    }
    EXPECT_EQ(InputManager::I()->GetComponentsInChildren<InputFX>(Inactive::Include).size(),
              InputFXObjPool::DEFAULT_SPAWN_SIZE);
}

TEST_F(InputHub, TheBackKeyGoesToTheHighestEntryAloneAndAnEmptyOneSwallowsIt) {
    const auto pressBack = [this] {
        Input::Push(KeyInput{KeyCode::Escape, true});
        Input::Push(KeyInput{KeyCode::Escape, false});
        Step(3);
        return TakeNotes();
    };
    BackController::Register(BackPriority::Panoramic, Note("room"));
    BackController::Register(BackPriority::Puzzle, Note("old puzzle"));
    // Takes the place of the older puzzle entry: after one Unregister neither of them answers.
    BackController::Register(BackPriority::Puzzle, Note("puzzle"));
    BackController::Register(BackPriority::Cinema);
    EXPECT_THAT(pressBack(), ElementsAre("puzzle"));
    BackController::Unregister(BackPriority::Puzzle);
    // The cinema entry has no action but is now the highest, so the key stops there and the room
    // does not hear it.
    EXPECT_THAT(pressBack(), IsEmpty());
    BackController::Unregister(BackPriority::Cinema);
    EXPECT_THAT(pressBack(), ElementsAre("room"));
}

TEST_F(InputHub, AHitTriggerReportsEveryEntryOfItsTagButNoExitAfterItsLimit) {
    HitTrigger& tray = *Make(R"({"name": "Tray", "size": [10, 10], "BoxCollider2D": {"isTrigger": true},
                                 "HitTrigger": {"ActiveTag": "Cup", "triggerCount": 2}})")
                            .GetComponent<HitTrigger>();
    tray.onTrigger.Add([in = Note("in")](Collider2D*) { in(); });
    tray.onExit.Add([out = Note("out")](Collider2D*) { out(); });
    Make(R"({"name": "Spoon", "size": [2, 2], "BoxCollider2D": {}})");
    Transform& cup = Make(R"({"name": "Cup", "tag": "Cup", "size": [2, 2], "BoxCollider2D": {}})").GetTransform();

    // The cup comes in three times and leaves twice. The first exit is reported; the second comes
    // after two entries, which is the limit, and is not; the third entry still is. The spoon lies
    // in the tray throughout and lacks the tag.
    for (const float x : {0, 50, 0, 50, 0}) {
        cup.SetPosition({x, 0, 0});
        Step(2);
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("in", "out", "in", "in"));
}

TEST_F(InputHub, AnEventTriggerAnswersOnlyItsKindOfEventUntilItsCountRunsOut) {
    struct TwoPresses : EventTriggerBehaviourBase {
        void Listen(Action action) {
            m_type = EventType::VellixPointerDown;
            m_triggerCount = 2;
            m_receiverDelegate.Add([action](const std::string&) { action(); });
        }
    };
    SceneObject& bell = Put(MakeCanvas(Views().UIView()), R"({"name": "Bell", "size": [200, 200], "Image": {}})");
    bell.AddComponent<TwoPresses>().Listen(Note("ring"));
    for (int tap = 0; tap < 3; ++tap) {
        Tap({0, 0});
    }
    // The press rings before the lift counts as a tap. Two presses use up the count, so the third
    // tap leaves just any.
    EXPECT_THAT(TakeNotes(), ElementsAre("ring", "any", "ring", "any", "any"));
}

}  // namespace
}  // namespace Marlo
