/*
 * Pins down when component hooks, callbacks and scene loads take effect: inside the call, in the
 * next frame or at its end. Most tests build probes, drain the journal, advance with Step and
 * compare the exact order of the lines. TakeJournal empties what it returns, so each expectation
 * covers only what happened since the previous one.
 */
#include "Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lifetime = EngineTest;

constexpr std::string_view PAIR =
    R"({"name": "A", "Probe": {"other": "B"}, "children": [{"name": "B", "active": false, "Probe": {}}]})";

TEST_F(Lifetime, HooksRunInsideTheCallAndWaitForActivation) {
    SceneObject& a = Make(PAIR);
    // The plus sign shows that other was linked before the create hook ran. B is inactive, so it
    // has not even been created.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A(Clone).create+", "A(Clone).enable"));

    a.Child(0).SetActive(true);
    a.SetActive(false);
    Step();
    // B was enabled and disabled again before a frame ran, so no start appears; it comes once,
    // after the next activation, and create is not repeated.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("B.create", "B.enable", "A.disable", "B.disable"));

    a.SetActive(true);
    Step(2);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.enable", "B.enable", "A.start", "B.start"));
}

TEST_F(Lifetime, AnObjectThatDestroysItselfLastsUntilTheEndOfTheFrame) {
    const Ref<Probe> probe = Make(PAIR).GetComponent<Probe>();
    // Switching B on and off gets it created, which is why it later reports destroy, but no
    // disable, as it is already off.
    probe->other->Owner().SetActive(true);
    probe->other->Owner().SetActive(false);
    probe->whenUpdating = [probe] {
        probe->Owner().Destroy();
        probe->Note("still here");
    };
    Probe::TakeJournal();
    Step();

    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.start", "A.still here", "A.disable", "A.destroy", "B.destroy"));
    EXPECT_TRUE(probe.IsDestroyed());
    // An empty reference never had an object, so it does not count as destroyed.
    EXPECT_FALSE(Ref<Probe>().IsDestroyed());
    EXPECT_THROW(probe->Note("gone"), std::runtime_error);
}

TEST_F(Lifetime, AnExceptionIsLoggedWithItsObjectAndTheFrameGoesOn) {
    Make(PAIR).GetComponent<Probe>()->whenUpdating = [] { throw std::runtime_error("oops"); };
    bool hasRun = false;
    Make(PAIR).GetComponent<Probe>()->whenUpdating = [&] { hasRun = true; };
    Step();
    EXPECT_TRUE(hasRun);
    EXPECT_THAT(TakeErrors(), ElementsAre("oops (in A:Probe)"));
}

TEST_F(Lifetime, CallbacksHaveAnIdentityAndAWeakTargetAndSurviveChanges) {
    Probe& kept = *Make(PAIR).GetComponent<Probe>();
    Probe& doomed = *Make(PAIR).GetComponent<Probe>();
    Event<std::string_view> event;
    // This callback removes kept's Note while the event is being invoked. The running round still
    // calls it, giving "A.first", and the second round does not. Remove finds the entry by object
    // and method, and doomed's entry is skipped because its target is gone.
    event.Add([&](std::string_view) { event.Remove({&kept, &Probe::Note}); });
    event.Add({&doomed, &Probe::Note});
    event.Add({&kept, &Probe::Note});
    doomed.Remove();
    Step();
    Probe::TakeJournal();

    event.Invoke("first");
    event.Invoke("second");
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.first"));

    // The action clears itself while running, yet its captured text must stay readable until the
    // call returns.
    Action once = [&, text = std::string(100, 'x')] {
        once = nullptr;
        EXPECT_EQ(text.back(), 'x');
    };
    once();
}

TEST_F(Lifetime, ReparentingKeepsTheWorldOrTheLocalPose) {
    SceneObject& parent = Make(R"({"position": [100, 0], "rotation": 90, "scale": 2, "size": [200, 100]})");
    SceneObject& child = Make(R"({"position": [10, 0], "anchor": [1, 0.5]})");

    child.SetParent(&parent, Keep::World);
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), Vec3(10, 0, 0)), 0, 1e-3);
    EXPECT_EQ(child.GetTransform().WorldScale(), Vec3(1));

    // The anchor (1, 0.5) lies half the parent's width from its centre, at (100, 0). Scale 2 makes
    // that (200, 0), the 90 degree turn (0, 200), and the parent's position (100, 200).
    child.GetTransform().SetAnchoredPosition({0, 0});
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), Vec3(100, 200, 0)), 0, 1e-3);
    child.SetParent(nullptr, Keep::Local);
    EXPECT_EQ(child.GetTransform().Position(), Vec3(0));
}

TEST_F(Lifetime, EulerAnglesReadBackAndPositivePitchLooksDown) {
    // Angles read back without a sign, so -20 returns as 340.
    EXPECT_NEAR(glm::distance(ToEuler(FromEuler({10, -20, 30})), Vec3(10, 340, 30)), 0, 1e-3);
    EXPECT_LT((FromEuler({30, 0, 0}) * FORWARD).y, 0);
    EXPECT_GT((FromEuler({0, 30, 0}) * FORWARD).x, 0);
    EXPECT_NEAR(ToEuler(LookRotation({1, 0, 0})).y, 90, 1e-3);
}

TEST_F(Lifetime, ScenesLoadInALaterFrameAndCanBeHeldBackOrCancelled) {
    WriteAsset("Scenes/Room.scene.json",
               R"({"objects": [{"name": "R", "Probe": {"other": "K"}}, {"name": "K", "Probe": {}}]})");
    const auto request = Scenes::LoadInBackground("Room");
    request->AllowActivation(false);
    request->Completed.Add([] { Scenes::Find("R")->GetComponent<Probe>()->Note("completed"); });
    Step(3);
    EXPECT_FLOAT_EQ(request->Progress(), 0.9f);
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    request->AllowActivation(true);
    Step();
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("R.create+", "R.enable", "K.create", "K.enable", "R.start", "K.start", "R.completed"));

    // Unload waits for the next frame, so R can still be found right after the call, and K
    // outlives its scene.
    Scenes::KeepAcrossLoads(*Scenes::Find("K"));
    Scenes::Unload("Room");
    EXPECT_TRUE(Scenes::Find("R"));
    Step();
    EXPECT_FALSE(Scenes::Find("R"));
    EXPECT_TRUE(Scenes::Find("K"));

    Scenes::Load("Room");
    EXPECT_FALSE(Scenes::Find("R"));
    // The load has not taken effect yet, so unloading must also call off a scene that is still on
    // its way.
    Scenes::Unload("Room");
    Step(3);
    EXPECT_FALSE(Scenes::Find("R"));
}

TEST_F(Lifetime, AHeldBackSceneIsBuiltOverFramesAndCanBeFinishedAtOnce) {
    // More components than a frame's share reads; in the broken copy the last one's field is misspelt.
    std::string many;
    for (int i = 0; i < 40; ++i) {
        many += fmt::format(R"({{"name": "P{}", "Probe": {{}}}}, )", i);
    }
    WriteAsset("Scenes/Hall.scene.json", fmt::format(R"({{"objects": [{}{{"name": "Last", "Probe": {{}}}}]}})", many));
    WriteAsset("Scenes/Broken.scene.json",
               fmt::format(R"({{"objects": [{}{{"name": "Last", "Probe": {{"mode": 1}}}}]}})", many));
    for (const std::string_view name : {"Hall", "Broken"}) {
        SCOPED_TRACE(name);
        const auto spread = Scenes::LoadInBackground(name);
        const auto hurried = Scenes::LoadInBackground(name);
        // Both requests stay held back: one is built a share per frame, the other completed at
        // once by FinishBuilding. The broken scene fails only at its last object, so one frame
        // must not reveal the error yet.
        spread->AllowActivation(false);
        hurried->AllowActivation(false);
        Step();
        EXPECT_FALSE(spread->IsDone());
        EXPECT_LT(spread->Progress(), 0.9f);
        Scenes::FinishBuilding(*hurried);
        const auto expectBuilt = [&](const SceneRequest& request) {
            if (name == "Broken") {
                EXPECT_TRUE(request.IsDone());
                EXPECT_THAT(request.Error(), HasSubstr("Broken.scene.json"));
            } else {
                EXPECT_FALSE(request.IsDone());
                EXPECT_FLOAT_EQ(request.Progress(), 0.9f);
            }
        };
        expectBuilt(*hurried);
        Step(3);
        expectBuilt(*spread);
        EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
        // Only the hurried request may go live, so Hall gives 41 objects with three lines each,
        // 123 in all, and not twice that.
        Scenes::Cancel(*spread);
        hurried->AllowActivation(true);
        Step();
        EXPECT_EQ(Scenes::IsLoaded(name), name == "Hall");
        EXPECT_EQ(Probe::TakeJournal().size(), name == "Hall" ? 41 * 2 + 41 : 0);  // Created, enabled, started.
    }
}

TEST_F(Lifetime, TheQuitHookRunsBeforeAnythingIsDestroyed) {
    Make(PAIR);
    Make(PAIR);
    Restart();
    // Both lines count two roots, so neither was destroyed before the other's hook ran. The
    // inactive children log nothing.
    EXPECT_THAT(LogLines(), ElementsAre("quit with 2", "quit with 2"));
}

}  // namespace
}  // namespace Engine
