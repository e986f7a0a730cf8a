#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Wait.h"

namespace Engine {

/// A sequence in time, written as a coroutine. Nothing runs until `Component::StartRoutine` or `Step`.
///
/// It can `co_await` a `Wait` (`Seconds(1)`, `NextFrame()`, `EndOfFrame()`, `Until(...)`), another `Routine`,
/// which then runs nested in it, or anything with `IsDone()`.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next wait, whether or not the last one is over. False once it has ended.
    /// An exception in the routine ends it and reaches the caller.
    bool Step();
    /// What the last `Step` stopped at.
    const Wait& CurrentWait() const;
    /// True when it, or a routine nested in it, is a member of an object that has been destroyed.
    bool IsOrphaned() const;

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

struct Routine::promise_type : CoroutineSelf {
    struct Pause {
        bool isOver;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct NestedPause : Pause {
        promise_type& promise;

        void await_resume() const { promise.Rethrow(); }
    };

    promise_type() = default;
    template <class... Args>
    explicit promise_type(Args&... args) : CoroutineSelf(args...) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class T>
    requires(!std::same_as<std::decay_t<T>, Routine>) Pause await_transform(T&& awaited) {
        wait = ToWait(std::forward<T>(awaited));
        return {wait.IsMet()};
    }
    NestedPause await_transform(Routine&& routine);

    /// Steps the nested routine and says whether it goes on. Its exception is kept for the awaiting one.
    bool StepNested();
    void Rethrow();

    Wait wait;
    Routine nested;
    std::exception_ptr error;
};

struct RunningRoutine;

/// Names a started routine, to stop it or to wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

    /// True when it has ended or was stopped, and for an empty handle.
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    /// A routine that stops itself still finishes its current step.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> m_routine;
};

}  // namespace Engine
