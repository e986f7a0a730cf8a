/*
 * Checks tweens, sequences, eases, the tween components of content and the limb solver. The
 * fixture moves one box and collects callback texts in m_notes, so that a test can compare both
 * positions and the order of calls. Time passes only through Step and RunFor; what a test sees
 * before them happened inside the call itself.
 */
#include "engine/animation/LimbSolver2D.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/TweenPath.h"
#include "engine/animation/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public EngineTest {
protected:
    Action Note(std::string text) {
        // Copies the text into the callback, which runs long after the argument is gone.
        return [this, text] { m_notes.push_back(text); };
    }
    Tween Noted(Tween tween, const std::string& name) {
        // Marks the three moments of a tween's life, so that the notes tell a completed tween from
        // a killed one.
        return tween.OnStart(Note(name + " start")).OnComplete(Note(name + " end")).OnKill(Note(name + " kill"));
    }
    // Linear, so that expected positions can be worked out as plain fractions of the way.
    Tween MoveX(float end, float duration) { return Tweens::LocalMoveX(m_box, end, duration).SetEase(Ease::Linear); }
    float X() const { return m_box.LocalPosition().x; }

    Transform& m_box = SceneObject::Create("Box").GetTransform();
    std::vector<std::string> m_notes;
};

TEST(Ease, EveryEaseRunsWithoutAJumpFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring steps are a thousandth apart, so even the steepest ease changes little
            // between them, while a gap between two pieces of a formula would show.
            ASSERT_NEAR(EvaluateEase(ease, step / 1000.f), EvaluateEase(ease, (step + 1) / 1000.f), 0.05f)
                << EnumName(ease);
        }
    }
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(30), 1 / 2.75f), 1, 1e-5);
    // The smooth curve is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut().Evaluate(0.25f), 0.15625f);
    // The curve is 2 long, and used as an ease it is read by share of that length: 0.25 means time
    // 0.5, where its value is 0.25.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 1).EvaluateAsEase(0.25f), 0.25f);
}

TEST_F(TweenTest, NothingCompletesInsideTheCallAndEndsComeInTheOrderOfMaking) {
    MoveX(5, 0).OnComplete(Note("move"));
    Sequence::Create().OnComplete(Note("empty"));
    // The inner call is made while a step is running, and has to wait for the next one even with
    // no delay.
    Tweens::DelayedCall(0, [this] { Tweens::DelayedCall(0, Note("later")); });
    EXPECT_THAT(m_notes, IsEmpty());
    Step();
    EXPECT_THAT(m_notes, ElementsAre("move", "empty"));
    Step();
    EXPECT_EQ(m_notes.back(), "later");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndTheStartCallbackAndEndsExactly) {
    // The tween has to run although its target's object is inactive.
    m_box.Owner().SetActive(false);
    const Tween tween = MoveX(0.3f, 1).SetDelay(1).OnStart([this] { m_box.SetLocalPosition({100.3f, 0, 0}); });
    RunFor(0.9f);
    EXPECT_EQ(X(), 0);
    RunFor(0.6f);
    // The callback moves the box to 100.3 before the start is read. Half of the way from there to
    // 0.3 is 50.3.
    EXPECT_NEAR(X(), 50.3f, 0.01f);
    RunFor(0.5f);
    // Compared exactly: the last step must set the end value itself and leave no rounding error
    // from the long way.
    EXPECT_EQ(X(), 0.3f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompletingRunsEveryCallbackAndKillingOnlyTheKills) {
    const auto build = [this] {
        return Noted(Sequence::Create().Append(Noted(MoveX(8, 1), "a")).AppendCallback(Note("call")), "all");
    };
    const Tween killed = build();
    killed.Kill();
    // Neither start nor end is noted, and the item is killed before the sequence that holds it.
    EXPECT_THAT(m_notes, ElementsAre("a kill", "all kill"));
    Step();

    m_notes.clear();
    const Tween completed = build();
    // The old handle must not reach the new tween that now occupies that place.
    killed.Kill();  // Its place has been used again.
    completed.Complete();
    // Completing before any step still runs the starts, the items in order and then the sequence's
    // own end.
    EXPECT_THAT(m_notes, ElementsAre("all start", "a start", "a end", "a kill", "call", "all end", "all kill"));
    EXPECT_EQ(X(), 8);
}

TEST_F(TweenTest, SequencePlacesItsItemsAndHonoursSettingsMadeAfterAdoption) {
    const Tween late = Tweens::LocalMoveY(m_box, 10, 1);
    const Sequence inner = Sequence::Create().Append(MoveX(10, 1)).Append(MoveX(30, 1));
    const Sequence all =
        Sequence::Create().AppendInterval(1).Append(inner).Join(late).InsertCallback(0.5f, Note("early"));
    // The tween already belongs to the sequence, yet its new delay must lengthen it: joined at 1,
    // waiting 2 and moving for 1 makes 4.
    late.SetEase(Ease::Linear).SetDelay(2).OnComplete(Note("late"));
    EXPECT_FLOAT_EQ(all.Duration(), 4);
    RunFor(2.5f);
    // The inner sequence began at 1, so it is halfway through its second move, from 10 to 30.
    EXPECT_NEAR(X(), 20, 0.01f);
    RunFor(1);
    // At 3.5 the late move is half a second in, since its delay ended at 3.
    EXPECT_NEAR(m_box.LocalPosition().y, 5, 0.01f);
    RunFor(0.5f);
    EXPECT_THAT(m_notes, ElementsAre("early", "late"));
}

TEST_F(TweenTest, SequenceGoesOnPastADeadTargetAndAThrowingCallback) {
    SceneObject& doomed = SceneObject::Create();
    Sequence::Create()
        .Append(Noted(Tweens::Move(doomed.GetTransform(), UP, 1), "move"))
        .AppendCallback([] { throw std::runtime_error("oops"); })
        .AppendCallback(Note("unlock"));
    RunFor(0.5f);
    doomed.Destroy();
    RunFor(0.5f);
    // The destroyed target kills its move without an end, the sequence still waits out the rest of
    // the second, and the throwing callback does not hold back the next one.
    EXPECT_THAT(m_notes, ElementsAre("move start", "move kill", "unlock"));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(TweenTest, CallbackMayKillOrCompleteItsOwnSequence) {
    const Sequence killed = Sequence::Create();
    // The callback holds a copy of the handle and kills the sequence that is calling it, so the
    // item after it must not run.
    killed.AppendCallback([=] { killed.Kill(); }).AppendCallback(Note("never"));
    const Sequence hurried = Sequence::Create();
    // Completing from inside must carry the move to its end at once, though it would take 10
    // seconds, and must not note the end a second time.
    hurried.AppendCallback([=] { hurried.Complete(); }).Append(MoveX(3, 10)).OnComplete(Note("once"));
    Step(2);
    EXPECT_THAT(m_notes, ElementsAre("once"));
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, LoopsSpeedsAndUnscaledTime) {
    Sequence::Create().Append(MoveX(10, 1)).AppendCallback(Note("lap")).SetLoops(3);
    RunFor(2.5f);
    // Each lap starts from 0 again, so the third is halfway to 10.
    EXPECT_NEAR(X(), 5, 0.01f);
    RunFor(0.5f);
    EXPECT_THAT(m_notes, ElementsAre("lap", "lap", "lap"));

    Time::SetScale(0);
    // Relative and speed-based: 20 further from 10, at 10 units a second, is 2 seconds there and 2
    // back. Unscaled time keeps it going at a time scale of 0.
    MoveX(20, 10).SetRelative().SetSpeedBased().SetLoops(2, LoopType::Yoyo).SetUnscaled();
    RunFor(3);
    // One second into the way back from 30.
    EXPECT_NEAR(X(), 20, 0.01f);
    RunFor(1);
    EXPECT_EQ(X(), 10);
    // Inside a sequence the figure is taken as seconds here: 0.5, not the time for 490 units at
    // 0.5 a second.
    EXPECT_FLOAT_EQ(Sequence::Create().Append(MoveX(500, 0.5f).SetSpeedBased()).Duration(), 0.5f);
}

TEST_F(TweenTest, TurnsJumpsAndShakesKeepTheirShapes) {
    m_box.SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(m_box, {0, 0, 30}, 1).SetEase(Ease::Linear);
    Tweens::Jump(m_box, {10, 0, 0}, 4, 1, 1);
    Tweens::ShakeScale(m_box, {.strength = {0.5f, 0.5f, 0}});
    RunFor(0.5f);
    // The turn takes the short way, 40 degrees up from 350 through 360, and half of it ends at 10.
    EXPECT_NEAR(m_box.LocalEulerAngles().z, 10, 0.01f);
    // Halfway through its single jump the box is at the full height of 4.
    EXPECT_LT(glm::distance(m_box.Position(), Vec3(5, 4, 0)), 0.01f);
    EXPECT_NE(m_box.LocalScale(), Vec3(1));
    RunFor(0.5f);
    EXPECT_EQ(m_box.Position(), Vec3(10, 0, 0));
    // The shake must give back the exact scale that it started from.
    EXPECT_EQ(m_box.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AuthoredTweensPlayRewindAndCallTheirBindings) {
    SceneObject& lid = Make(R"({"position": [1, 0], "children": [
        {"name": "Eraser", "TweenPath": {"waypoints": [[0, 0], [30, 0], [30, 10]], "duration": 4}}],
        "TweenAnimation": {"to": [5, 0], "autoPlay": true, "completed": {"on": "Eraser", "call": "Play"}}})");
    RunFor(3);
    EXPECT_EQ(lid.GetTransform().LocalPosition().x, 5);
    // The path is 40 long and takes 4 seconds, 10 units each. It starts when the lid's move
    // completes, so x 20 means that it has run for 2 of the 3 seconds.
    EXPECT_NEAR(lid.Child(0).GetTransform().LocalPosition().x, 20, 0.2f);
    lid.GetComponent<TweenAnimation>()->Rewind();
    Step(5);
    // Still at its start after five steps: rewinding does not set the automatic play off again.
    EXPECT_EQ(lid.GetTransform().LocalPosition().x, 1);
}

TEST_F(TweenTest, LimbReachesItsTargetAndKeepsItsBend) {
    // A mirrored arm turns the sense of every angle round, so the solver has to bend it the other
    // way to look the same.
    for (const float mirror : {1.f, -1.f}) {
        SceneObject& arm = Make(R"({"LimbSolver2D": {"effector": "Tip", "target": "Goal"}, "children": [
            {"name": "Goal", "position": [2, 9]},
            {"name": "Upper", "children": [{"name": "Lower", "position": [8, 0], "children": [
                {"name": "Tip", "position": [3, 4]}]}]}]})");
        arm.GetTransform().SetLocalScale({mirror, 1, 1});
        auto& solver = *arm.GetComponent<LimbSolver2D>();
        solver.Initialize();
        solver.Solve();
        // The bones are 8 and 5 long and the goal is about 9.2 away, between 3 and 13, so it can
        // be reached exactly.
        EXPECT_LT(glm::distance(solver.Effector->Position(), solver.Target->Position()), 0.01f);
        // Two bends reach the goal. Multiplying by mirror undoes the flip, so one check asks in
        // both cases for the joint that lies further out than the goal's x of 2.
        EXPECT_GT(solver.Effector->Parent()->Position().x * mirror, 2);
    }
}

}  // namespace
}  // namespace Engine
