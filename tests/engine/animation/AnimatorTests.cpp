/*
 * Checks the animator from content to moving objects: conditions and triggers, keys, events,
 * fades, layers, behaviours and timelines. Most tests share one door, whose controller is written
 * as JSON, and advance the engine by frames or seconds before they read the transforms and the
 * count of raised events. The last test loads broken controllers and expects each to be refused at
 * once.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorEvents.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The door starts in Shut and opens when Play is set while it is not locked. Opening has no length
// of its own: it lasts 2 seconds, up to its last key and event. Its position keys give x and y
// only, so the leaf's z of 7 has to survive.
constexpr std::string_view DOOR = R"({"name": "Door", "AnimatorEvents": {"events": {"Ping": []}},
    "children": [{"name": "Leaf", "position": [0, 0, 7], "SpriteRenderer": {}}, {"name": "Glow", "active": false}],
    "Animator": {"controller": {
        "parameters": {"Play": "trigger", "IsLocked": false, "Count": 0},
        "anyState": {"Count >= 2": {"to": "Shut", "fade": 1}},
        "states": {
            "Shut": {"keys": {"Leaf:position": [0, 0]}, "when": {"Play && !IsLocked": "Opening"}},
            "Opening": {"next": "Open", "events": [[0, "Raise", "Ping"], [2, "Raise", "Ping"]], "keys": {
                "Leaf:position": [[0, [0, 0]], [2, [20, 0]]],
                "Leaf:SpriteRenderer.color.a": [[0, 1], [2, 0, "OutQuad"]],
                "Glow:active": [[0, false], [1.5, true]]}},
            "Open": {},
            "Rattle": {"length": 0.01, "loop": true, "events": [[0.005, "Raise", "Ping"]]}}}}})";

/// Starts its state again at the half, each time that it has passed three quarters.
class SkipBack : public StateBehaviour {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        // The jump has no fade and goes to a normalized time of 0.5, so the state's time keeps
        // circling between the half and just past three quarters.
        if (state.normalizedTime > 0.75f) {
            animator.CrossFade(state.fullPathHash, 0, layer, 0.5f);
        }
    }
};
REGISTER_TYPE(SkipBack, StateBehaviour);

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // Listens to the event by which the controller's Raise entries can be counted.
        m_door.GetComponent<AnimatorEvents>()->Find("Ping")->Add([this] { ++m_pings; });
    }
    Vec3 Leaf() const { return m_door.Child(0).GetTransform().LocalPosition(); }

    // Must be declared before m_animator, which is initialized from it.
    SceneObject& m_door = Make(DOOR);
    Animator& m_animator = *m_door.GetComponent<Animator>();
    int m_pings = 0;
};

TEST_F(AnimatorTest, TriggerWaitsForItsConditionThenKeysAndEventsPlay) {
    m_animator.SetBool("IsLocked", true);
    m_animator.SetTrigger("Play");
    Step(3);
    // The lock holds the door shut, but the trigger stays set and takes effect once the lock is
    // gone.
    EXPECT_EQ(m_animator.CurrentStateName(), "Shut");
    m_animator.SetBool("IsLocked", false);
    RunFor(1);
    // Taking the transition uses the trigger up.
    EXPECT_FALSE(m_animator.GetBool("Play"));
    EXPECT_TRUE(m_animator.GetCurrentStateInfo().IsName("Base.Opening"));
    EXPECT_EQ(m_animator.GetCurrentStateInfo().length, 2);
    EXPECT_LT(glm::distance(Leaf(), Vec3(10, 0, 7)), 0.01f);
    // OutQuad has covered 0.75 of the way at half time, so alpha has fallen from 1 to 0.25.
    EXPECT_NEAR(m_door.GetComponentInChildren<SpriteRenderer>()->GetColor().a, 0.25f, 0.001f);
    // The key that shows Glow is at 1.5 seconds, and only 1 has passed.
    EXPECT_FALSE(m_door.Child(1).IsActive());
    RunFor(1);
    EXPECT_EQ(Leaf().x, 20);
    EXPECT_TRUE(m_door.Child(1).IsActive());
    // The events at 0 and at 2 seconds sit on the very ends of the state, and both must be raised
    // once.
    EXPECT_EQ(m_pings, 2);
    EXPECT_EQ(m_animator.CurrentStateName(), "Open");

    m_animator.SetInteger("Count", 2);
    RunFor(0.75f);
    // Count reaching 2 starts a fade of 1 second to Shut from whichever state is current. Open has
    // no keys, so the leaf fades from where it was left: after 0.75 seconds a quarter of 20
    // remains.
    EXPECT_NEAR(Leaf().x, 5, 0.01f);
}

TEST_F(AnimatorTest, PlayingFromATimeSkipsEarlierEventsAndLoopsMissNone) {
    // The start is normalized: 0.5 of 2 seconds is second 1, past the event at 0. Only the one at
    // 2 is raised.
    m_animator.Play("Opening", 0, 0.5f);
    RunFor(1);
    EXPECT_EQ(m_pings, 1);
    m_animator.Play("Rattle");
    RunFor(1);
    // A loop of 0.01 seconds runs 100 times in a second, which adds 100 to the earlier ping. A
    // frame longer than the loop has to raise the event for each pass.
    EXPECT_EQ(m_pings, 101);
}

TEST_F(AnimatorTest, DisablingPausesDeactivatingResetsAndACopyMovesItsOwnParts) {
    m_animator.Play("Opening");
    m_animator.SetEnabled(false);
    RunFor(1);
    m_animator.SetEnabled(true);
    RunFor(0.5f);
    // The disabled second does not count: 0.5 of 2 seconds moves the leaf a quarter of 20.
    EXPECT_NEAR(Leaf().x, 5, 0.01f);
    m_door.SetActive(false);
    // Going inactive and back returns the door to Shut, unlike disabling the animator, which kept
    // its place.
    m_door.SetActive(true);
    // Only the copy is told to play, so a binding that still pointed at the original's leaf would
    // move the wrong one.
    Instantiate(m_animator).Play("Opening");
    RunFor(1);
    EXPECT_EQ(Leaf().x, 0);
    EXPECT_NEAR(Scenes::Find("Door(Clone)/Leaf")->GetTransform().LocalPosition().x, 10, 0.01f);
}

TEST_F(AnimatorTest, SpritesLayersBehavioursAndTimelinesComeFromFiles) {
    Picture(2, 2).SavePng(TempFolder() / "dot.png");
    WriteAsset("Dot.png", *Files::Read(TempFolder() / "dot.png"));
    // The second layer's state lasts 1 second and does not loop; SkipBack alone keeps it from
    // reaching its end.
    WriteAsset("Blink.json", R"({"type": "AnimatorController",
        "states": {"Show": {"keys": {"SpriteRenderer.sprite": [[0, null], [0.5, "Dot"]]}}},
        "layers": {"Extra": {"states": {"Spin": {"length": 1, "behaviours": [{"type": "SkipBack"}]}}}}})");
    WriteAsset("Grow.json", R"({"type": "Timeline", "clip": {"keys": {"scale": [[0, 1], [4, 5]]}}})");
    SceneObject& eye = Make(
        R"({"SpriteRenderer": {}, "Animator": {"controller": "Blink"}, "TimelineDirector": {"timeline": "Grow"}})");
    Step();
    EXPECT_EQ(eye.GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    // Together with the step above this makes exactly 2 seconds.
    Step(2 * FRAMES_PER_SECOND - 1);
    EXPECT_NE(eye.GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    // Without the jumps back, 2 seconds would have carried this state past its end.
    EXPECT_LT(eye.GetComponent<Animator>()->GetCurrentStateInfo(1).normalizedTime, 0.8f);
    EXPECT_EQ(eye.GetComponent<TimelineDirector>()->Duration(), 4);
    // Scale runs from 1 to 5 in 4 seconds, so it is 3 at the half.
    EXPECT_NEAR(eye.GetTransform().LocalScale().y, 3, 0.01f);
}

TEST_F(AnimatorTest, BrokenStatesAreRefusedWhenContentLoads) {
    // Every text becomes the body of a state called A. Transitions to A are therefore valid, and
    // the condition is what must be refused.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"next": "Gone"})", "no state \"Gone\""},
        {R"({"when": {"Gone": "A"}})", "no parameter \"Gone\""},
        {R"({"when": {"Go = 1": "A"}})", "is not like"},
        {R"({"keys": {"Gone:scale": 1}})", "no object \"Gone\""},
        {R"({"keys": {"gone": 1}})", "no field \"gone\""},
        {R"({"keys": {"Camera.depth": 1}})", "no such component"},
        {R"({"keys": {"size.z": 1}})", "no part \"z\""},
        {R"({"keys": {"active": "yes"}})", "keys.active"},
        {R"({"keys": {"scale": [[1, 1], [0, 2]]}})", "rise"},
        {R"({"events": [[0, "Gone"]]})", "no operation \"Gone\""},
        {R"({"length": 1, "events": [[2, "Destroy"]]})", "past the length"},
        {R"({"lenght": 1})", "lenght"},
    };
    for (const auto& [state, problem] : cases) {
        const std::string json = R"({"Animator": {"controller": {"states": {"A": )" + state + "}}}}";
        // The error has to come out of Make itself, before a single frame runs.
        EXPECT_THAT([&] { Make(json); }, ThrowsMessage<ContentError>(HasSubstr(problem))) << state;
    }
}

}  // namespace
}  // namespace Engine
