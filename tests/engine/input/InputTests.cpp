/*
 * Queues finger, key and wheel input, steps frames, and checks what Input reports and which
 * objects the EventSystem and the colliders notify. Listener and the classes derived from it write
 * a line per callback into one shared Journal, so the order of events across objects can be
 * compared. Heard empties that journal, so a check sees what was written since the check before
 * it. Raycasts are tested by asking for the name of the object hit at a point.
 */
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/physics/Collider.h"
#include "engine/input/physics/Collider2D.h"
#include "engine/input/physics/ContactHandlers.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FingerAction = FingerInput::Action;

const Vec2 MIDDLE(640, 360);

struct Journal {
    std::vector<std::string> lines;
};

class Listener : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }

protected:
    void Note(const std::string& what) { Runtime::Service<Journal>().lines.push_back(Owner().Name() + " " + what); }
};
REGISTER_TYPE(Listener, Component);

/// Leaves its parent when it is pressed, and follows the finger.
class Carried : public Listener, public IDragHandler, public IEndDragHandler {
public:
    // This replaces the note that Listener writes, so pressing a Carried leaves no "down" line in
    // the journal.
    void OnPointerDown(const PointerEventData&) override { Owner().SetParent(nullptr); }
    void OnDrag(const PointerEventData& pointer) override {
        // The pointer's delta is in pixels and is added to a world position unscaled, which fits
        // because a world unit is a pixel here.
        GetTransform().SetPosition(GetTransform().Position() + Vec3(pointer.delta, 0));
    }
    void OnEndDrag(const PointerEventData&) override { Note("drop"); }
};
REGISTER_TYPE(Carried, Listener);

class Zone : public Listener, public IContactHandler2D, public IContactHandler {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("meets " + other.Owner().Name()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("loses " + other.Owner().Name()); }
    void OnCollisionEnter(Collider& other) override { Note("bumps " + other.Owner().Name()); }
};
REGISTER_TYPE(Zone, Listener);

/// A world unit is a pixel, and the origin is the middle of the screen.
class InputTest : public EngineTest {
protected:
    InputTest() {
        // The orthographic size is half the height of the view: 360 units for half of 720 pixels
        // gives one unit to a pixel.
        Make(R"({"position": [0, 0, -100], "EventSystem": {}, "PhysicsRaycaster": {},
                 "Camera": {"orthographic": true, "orthographicSize": 360}})");
    }

    /// Queues the whole gesture at once, as a slow frame would.
    void Drag(Vec2 from, Vec2 to) {
        // No Move is queued between the two, so the release alone has to carry the finger's travel
        // to the drag handlers.
        Input::Push(FingerInput{FingerAction::Down, MIDDLE + from});
        Input::Push(FingerInput{FingerAction::Up, MIDDLE + to});
        ASSERT_TRUE(RunUntil(Input::IsIdle));
    }
    // Taking the lines also empties the journal, so calling this twice in a row gives an empty
    // list the second time.
    static std::vector<std::string> Heard() { return std::exchange(Runtime::Service<Journal>().lines, {}); }
    static std::string HitAt(Vec2 point) {
        const RaycastResult hit = EventSystem::Raycast(MIDDLE + point);
        return hit.IsValid() ? hit.object->Name() : "";
    }
};

TEST_F(InputTest, PressAndReleaseNeverShareAFrame) {
    for (const bool isDown : {true, false, true, false}) {
        // Four changes of the finger and four of the key are queued before any frame runs, and the
        // loop below expects them one of each per frame.
        Input::Push(FingerInput{isDown ? FingerAction::Down : FingerAction::Up, MIDDLE});
        Input::Push(KeyInput{KeyCode::Escape, isDown});
    }
    for (const bool isDown : {true, false, true, false}) {
        Step();
        EXPECT_EQ(Input::GetMouseButtonDown(), isDown);
        EXPECT_EQ(Input::GetMouseButtonUp(), !isDown);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), isDown);
    }
    // Both presses were at the same point, so the second counts as a double tap. The lifted finger
    // is still listed in the frame of its release and gone in the next.
    EXPECT_EQ(Input::Touches().front().tapCount, 2);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, WheelSpreadsTwoFingersThatPressNothing) {
    Make(R"({"size": [9000, 9000], "BoxCollider2D": {}, "Listener": {}})");
    Input::Push(FingerInput{FingerAction::Move, MIDDLE});
    Input::Push(WheelInput{1});
    std::vector<float> spans;
    // Runs for as long as the wheel's two fingers last, and a button held in any of those frames
    // fails the test.
    for (Step(); Input::TouchCount() == 2; Step()) {
        spans.push_back(glm::distance(Input::Touches()[0].position, Input::Touches()[1].position));
        EXPECT_FALSE(Input::GetMouseButton());
    }
    // Asserted first, since front and back of an empty vector are undefined.
    ASSERT_GE(spans.size(), 3U);
    EXPECT_GT(spans.back(), 1.2f * spans.front());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(InputTest, EventsBubbleAndOnlyAReleaseOverThePressedObjectClicks) {
    // The collider is on a child without handlers, so the events have to climb to Key. The child
    // reaches 50 from the middle: a release at 30 is still over it and clicks, one at 300 is not,
    // though Key still hears the "up".
    Make(R"({"name": "Key", "Listener": {}, "children": [{"size": [100, 100], "BoxCollider2D": {}}]})");
    Drag({0, 0}, {30, 0});
    EXPECT_THAT(Heard(), ElementsAre("Key down", "Key up", "Key click"));
    Drag({0, 0}, {300, 0});
    EXPECT_THAT(Heard(), ElementsAre("Key down", "Key up"));
}

TEST_F(InputTest, DraggingAnAncestorTakesTheClickAway) {
    Make(
        R"({"name": "List", "Carried": {}, "children": [{"name": "Row", "size": [200, 200], "BoxCollider2D": {}, "Listener": {}}]})");
    // The release at 50 is still over Row, which reaches 100, so the click is lost to the drag of
    // List and not to the finger's place. List moves along, but Row takes the press itself and
    // List's own press handler does not run.
    Drag({0, 0}, {50, 0});
    EXPECT_THAT(Heard(), ElementsAre("Row down", "Row up", "List drop"));
}

TEST_F(InputTest, ReparentedItemMeetsTheTriggerBeforeItIsDropped) {
    SceneObject& table = Make(R"({"children": [
        {"name": "Bowl", "position": [300, 0], "CircleCollider2D": {"radius": 40, "isTrigger": true}, "Zone": {}},
        {"name": "Egg", "size": [50, 50], "BoxCollider2D": {}, "Carried": {}}]})");
    // Taken before the drag, because the press moves Egg out of the table and Child(1) would no
    // longer find it.
    SceneObject& egg = table.Child(1);
    Drag({0, 0}, {300, 0});
    EXPECT_THAT(Heard(), ElementsAre("Bowl meets Egg", "Egg up", "Egg click", "Egg drop"));
    // No frame is stepped after this: turning the collider off must report the lost overlap at
    // once and uncover Bowl to the raycast.
    egg.GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_THAT(Heard(), ElementsAre("Bowl loses Egg"));
    EXPECT_EQ(HitAt({300, 0}), "Bowl");
}

TEST_F(InputTest, HitsGoBySortingThenDistanceAndFollowTheShapes) {
    Make(R"({"children": [
        {"name": "Hook", "position": [0, 0, -5], "PolygonCollider2D": {"points": [[0, 0], [90, 0], [90, 90], [60, 90], [60, 30], [0, 30]]}},
        {"name": "Wall", "size": [600, 600], "BoxCollider2D": {}},
        {"name": "Ball", "position": [-200, 0], "SphereCollider": {"radius": 20}},
        {"name": "Crate", "position": [-200, 0], "rotation": 45, "BoxCollider": {"size": [100, 100, 10]}},
        {"name": "Badge", "position": [200, 0, 50], "CircleCollider2D": {"radius": 9}, "SpriteRenderer": {"sortingOrder": 1}}]})");
    // The polygon is an L: (75, 75) lies in its upright, while (30, 60) lies in the notch, inside
    // its bounds but outside its shape, so the ray goes on to Wall.
    EXPECT_EQ(HitAt({75, 75}), "Hook");
    EXPECT_EQ(HitAt({30, 60}), "Wall");
    EXPECT_EQ(HitAt({-200, 0}), "Ball");
    // Turned by 45 degrees, Crate reaches 50 * 1.414 = 70.7 straight up, so 65 hits it. The corner
    // at (-45, 45) from its centre is 63.6 along a turned axis, past its half width of 50, and
    // falls through to Wall.
    EXPECT_EQ(HitAt({-200, 65}), "Crate");
    EXPECT_EQ(HitAt({-245, 45}), "Wall");
    // Badge is 50 behind Wall, yet its higher sorting order puts it first.
    EXPECT_EQ(HitAt({200, 0}), "Badge");
    EXPECT_EQ(HitAt({400, 0}), "");
}

TEST_F(InputTest, BodyGetsTheHitsAndOverlapsOfItsColliders) {
    SceneObject& board = Make(R"({"children": [
        {"name": "Group", "Body2D": {}, "CompoundCollider2D": {}, "Zone": {}, "children": [
            {"name": "Left", "position": [-40, 0], "size": [90, 90], "BoxCollider2D": {}},
            {"name": "Right", "position": [40, 0], "size": [90, 90], "BoxCollider2D": {}}]},
        {"name": "Piece", "position": [0, 60], "size": [50, 50], "BoxCollider2D": {"isTrigger": true}, "Zone": {}},
        {"name": "Cart", "position": [0, -200], "Body": {}, "BoxCollider": {}, "Zone": {}},
        {"name": "Post", "position": [1.1, -200], "rotation": 45, "BoxCollider": {}}]})");
    EXPECT_EQ(HitAt({60, 0}), "Group");
    Step(2);
    // Piece overlaps both Left and Right, but the body reports one meeting for the two. Post
    // stands 1.1 from Cart: unit boxes side by side would touch at 1.0, and the turned one reaches
    // 0.5 + 0.707 = 1.207. Post has no Zone and so writes nothing.
    EXPECT_THAT(Heard(), ElementsAre("Group meets Piece", "Piece meets Group", "Cart bumps Post"));
    board.Child(1).Destroy();
    Step(2);
    EXPECT_THAT(Heard(), testing::Contains("Group loses Piece"));
}

}  // namespace
}  // namespace Engine
