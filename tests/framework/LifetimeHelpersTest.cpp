/*
 * Covers the helpers that tie objects and callbacks to a lifetime: singletons, states, results,
 * pools, timers, removals and routines. Creation, destruction and timed calls are followed through
 * Step and RunFor, and Restart stands for a new run with nothing carried over. The log is read
 * where a helper must report a problem instead of failing silently.
 */
#include "framework/FiniteState.h"
#include "framework/async/AsyncResult.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/routines/InvokeManager.h"
#include "framework/routines/RoutineHelper.h"
#include "framework/routines/RoutineManager.h"
#include "framework/singletons/Singleton.h"
#include "framework/widgets/DisplayGroups.h"
#include "support/EngineTest.h"

namespace Orvin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Framework = EngineTest;

TEST_F(Framework, ASceneSingletonIsMadeOnceAndEndsWithItsInstance) {
    // A type local to the test has a Singleton instance of its own, which no other test can have
    // changed.
    struct Plain : Singleton<Plain> {
        int value = 0;
    };
    Plain::I().value = 1;
    const Ref<RoutineManager> manager = RoutineManager::I();
    EXPECT_EQ(manager->Owner().Name(), "(singleton) RoutineManager");
    EXPECT_EQ(RoutineManager::I(), manager);

    manager->Owner().Destroy();
    Step();
    // Once its instance is destroyed, the singleton stays empty for the rest of the run: neither
    // the component made here nor the next call of I() replaces it. A restart clears that.
    Make(R"({"RoutineManager": {}})");
    EXPECT_FALSE(RoutineManager::I());

    Restart();
    EXPECT_TRUE(RoutineManager::I());
    EXPECT_EQ(Plain::I().value, 0);
}

TEST_F(Framework, AStateIsEnteredAtTheNextTickAndTheLastRequestWins) {
    FiniteState<char> state('a');
    EXPECT_EQ(state.Tick(), 'a');
    EXPECT_TRUE(state.Entering());
    state.Transit('b');
    // The second request overwrites the first, so 'b' is never entered, and Current stays at 'a'
    // until the next tick.
    state.Transit('c');
    EXPECT_EQ(state.Current(), 'a');
    RunFor(1);
    EXPECT_EQ(state.Tick(), 'c');
    // The time of the tick that entered the state, not 0, when the change was asked for.
    EXPECT_FLOAT_EQ(state.EnterTime(), 1);
    state.Tick();
    EXPECT_FALSE(state.Entering());
}

TEST_F(Framework, AContinuationRunsOnceWhetherTheResultIsThereOrNot) {
    using namespace Utilities;
    std::vector<int> heard;
    const auto hear = [&](int value) { heard.push_back(value); };
    // The first continuation waits, the ready result runs its own at once with 1, and Complete(2)
    // then runs the waiting one. Complete(3) changes nothing, so the last continuation hears 2
    // again.
    const auto pending = std::make_shared<CallbackResult<int>>();
    AsyncOperationHelper::AsValueResult(pending).OnCompleted(hear);
    SyncableValueResult<int>(1).OnCompleted(hear);
    pending->Complete(2);
    pending->Complete(3);
    AsyncOperationHelper::AsValueResult(pending).OnCompleted(hear);
    EXPECT_THAT(heard, ElementsAre(1, 2, 2));
}

TEST_F(Framework, PoolsGrowByTheirStepAndDropDestroyedObjects) {
    ObjectPoolManager& pools = *ObjectPoolManager::I();
    // Three objects are made and one is destroyed, which leaves two. The first Get meets the
    // destroyed one and reports it, and Recycle puts first at the back, so the next Get returns
    // the other object and the one after it first again. That empties the pool, and the last Get
    // makes it grow from 3 to 8.
    pools.AddPool("drop", &SceneObject::Create("Drop"), 3);
    pools.Owner().Find("[SceneObjectPool] - Drop")->Child(0).Destroy();
    Step();

    const Ref<SceneObject> first = pools.Get("drop");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Key:drop, Count:1")));
    EXPECT_TRUE(first->IsActive());
    pools.Recycle("drop", first);
    EXPECT_NE(pools.Get("drop"), first);
    EXPECT_EQ(pools.Get("drop"), first);
    pools.Get("drop");
    EXPECT_EQ(pools.GetInitializeSize("drop"), 8);

    EXPECT_FALSE(SceneObjectPool(nullptr, 2).Get());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is null")));
}

TEST_F(Framework, AnOwnersTimersAreCancelledTogether) {
    int calls = 0;
    // The first call comes after 0.5 seconds and then one every second, so 0.5 and 1.5 fall within
    // the 2 seconds. The single call due at 5 would add 100 if the cancel missed it.
    InvokeManager::I()->InvokeRepeating(
        *this, [&] { ++calls; }, 0.5f, 1);
    InvokeManager::I()->Invoke(
        *this, [&] { calls += 100; }, 5);
    RunFor(2);
    InvokeManager::Cancel(*this);
    RunFor(5);
    EXPECT_EQ(calls, 2);
    // With nothing left to wait for, the timer component is gone too.
    EXPECT_FALSE(InvokeManager::I()->GetComponent<Timer>());
}

TEST_F(Framework, ARemovalDestroysTheObjectsAndRemovesTheComponentsItIsGiven) {
    const Ref<SceneObject> box = &SceneObject::Create("Box");
    const Ref<Component> lid = &box->AddComponent<ColorGroup>();
    const Ref<ColorGroup> hinge = &box->AddComponent<ColorGroup>();
    const Ref<SceneObject> crate = &SceneObject::Create("Crate");
    // An object is destroyed whole, but a component goes without its object, so box stays. The two
    // components have the same type, so each must be removed as the instance given and not by
    // type. The 7 is neither and is passed over.
    InvokeManager::RemoveSceneObject({lid, hinge, crate, 7});
    Step();
    EXPECT_TRUE(lid.IsDestroyed());
    EXPECT_TRUE(hinge.IsDestroyed());
    EXPECT_TRUE(crate.IsDestroyed());
    EXPECT_TRUE(box);
}

TEST_F(Framework, ASafeRoutineReportsItsExceptionToTheCallerAndTheLog) {
    std::exception_ptr outcome;
    // Even a delay of 0 waits for the next frame, so the exception is not thrown while the routine
    // is being started.
    RoutineHelper::SafeRoutine(*RoutineManager::I(), RoutineHelper::Delay(0, [] { throw std::runtime_error("late"); }),
                               [&](std::exception_ptr error) { outcome = error; });
    EXPECT_FALSE(outcome);
    Step();
    EXPECT_TRUE(outcome);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("late")));
}

}  // namespace
}  // namespace Orvin
