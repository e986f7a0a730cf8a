/*
 * Runs coroutines on a component and checks when they go on, how they end and what stops them. The
 * small routines in the fixture write their progress into a shared list, so the order of its
 * entries shows the order of the steps. Time moves only through Step, RunFor and RunUntil.
 */
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Routines : public EngineTest {
protected:
    // The name is taken by value because the coroutine uses it after its wait, when the caller's
    // argument may be gone.
    Routine Count(std::string name, float seconds) {
        m_steps.push_back(name + " begins");
        co_await Seconds(seconds);
        m_steps.push_back(name + " ends");
    }

    Routine Fail() {
        co_await EndOfFrame();
        throw std::runtime_error("failed");
    }

    // Waits first on a routine directly and then on one the host runs itself, and last catches an
    // exception thrown after a wait.
    Routine Nest() {
        co_await Count("inner", 0);
        co_await m_host->StartRoutine(Count("running", 0));
        try {
            co_await Fail();
        } catch (const std::runtime_error& error) {
            m_steps.push_back(error.what());
        }
    }

    Routine StopItself() {
        co_await NextFrame();
        m_host->StopAllRoutines();
        co_await Count("last step", 0);
    }

    Task<int> Double(Task<int> value) {
        const int result = co_await value;
        co_await Seconds(0.5f);
        co_return 2 * result;
    }

    Ref<Component> m_host = &SceneObject::Create().AddComponent<Component>();
    std::vector<std::string> m_steps;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndCountScaledTime) {
    Time::SetScale(2);
    m_host->StartRoutine(Count("a", 1));
    Step(29);
    // At double speed one scaled second takes 30 frames of 1/60 s. After 29 frames it stands at
    // 29/30, and the next one completes it.
    EXPECT_THAT(m_steps, ElementsAre("a begins"));
    Step();
    EXPECT_THAT(m_steps, ElementsAre("a begins", "a ends"));
}

TEST_F(Routines, NestAndPassExceptionsUp) {
    const RoutineHandle handle = m_host->StartRoutine(Nest());
    ASSERT_TRUE(RunUntil([&] { return handle.IsDone(); }));
    EXPECT_THAT(m_steps, ElementsAre("inner begins", "inner ends", "running begins", "running ends", "failed"));

    // Nobody awaits this one, so its exception goes to the error log.
    m_host->StartRoutine(Fail());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed")));
}

TEST_F(Routines, DieWithTheirObjectWhileTimedCallsGoOn) {
    m_host->StartRoutine(Count("a", 0.1f));
    m_host->CallAfter(0.1f, [this] { m_steps.push_back("call"); });
    m_host->CallRepeating(
        0.1f, 0.1f, [this] { m_steps.push_back("cancelled"); }, "tick");
    m_host->Owner().SetActive(false);
    m_host->CancelCalls("tick");
    RunFor(0.2f);
    // Switching the object on again does not revive the routine, so "a ends" never appears.
    m_host->Owner().SetActive(true);
    RunFor(0.2f);
    EXPECT_THAT(m_steps, ElementsAre("a begins", "call"));
}

TEST_F(Routines, FinishTheStepInWhichTheyStopThemselves) {
    m_host->StartRoutine(StopItself());
    Step(5);
    // The stop takes effect at the next wait: the nested routine still begins, but does not come
    // back from its wait of zero seconds.
    EXPECT_THAT(m_steps, ElementsAre("last step begins"));
}

TEST_F(Routines, TasksTakeTheFirstResultAndMayNeverEnd) {
    const CompletionSource<int> source;
    const Task<int> waiting = Double(source.GetTask());
    // The source is gone after this statement, so the task can never get a result and must simply
    // stay unfinished.
    Double(CompletionSource<int>().GetTask());
    EXPECT_TRUE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetResult(3));
    // Starts on a task that already has its result and gets the 2, not the refused 3. Both tasks
    // give 4, hence the sum of 8.
    const Task<int> late = Double(source.GetTask());

    RunFor(0.5f);
    ASSERT_TRUE(waiting.IsDone() && late.IsDone());
    EXPECT_EQ(waiting.Result() + late.Result(), 8);
}

}  // namespace
}  // namespace Engine
