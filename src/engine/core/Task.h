#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Wait.h"

namespace Engine {

class TaskPromiseBase;

/// The outcome of a task and who is waiting for it.
class TaskStateBase {
public:
    /// Logs an exception that nobody asked for.
    ~TaskStateBase();

    bool IsDone() const { return m_isDone; }
    void AddWaiter(TaskPromiseBase& waiter);
    /// Resumes the waiters inside this call.
    void Finish(std::exception_ptr error = nullptr);
    void RethrowIfFailed();

private:
    std::vector<Ref<TaskPromiseBase>> m_waiters;
    std::exception_ptr m_error;
    bool m_isDone = false;
    bool m_wasErrorSeen = false;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

template <class T>
class TaskPromise;

/// Work that belongs to no scene object. It runs to its first wait inside the call, and the engine owns it
/// from then on, so the handle may be dropped. It can `co_await` another task and whatever a routine can.
/// A task that is a member of an `Object` is abandoned when that object is destroyed.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    explicit Task(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {}

    bool IsDone() const { return m_state->IsDone(); }
    /// Only once it is done. Throws what the task threw.
    T Result() const {
        m_state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return m_state->result.value();
        }
    }

private:
    friend class TaskPromiseBase;

    std::shared_ptr<TaskState<T>> m_state;
};

/// A task that is completed by hand, typically from a callback. Copies share it, and the first result wins.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(m_state); }

    /// The waiting tasks resume inside this call. False when there was a result already.
    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        const auto state = m_state;  // A resumed task may destroy this source.
        if (state->IsDone()) {
            return false;
        }
        state->result.emplace(std::forward<Value>(value)...);
        state->Finish();
        return true;
    }

private:
    std::shared_ptr<TaskState<T>> m_state = std::make_shared<TaskState<T>>();
};

/// What every task's coroutine shares: being listed with the scheduler, and the ways to wait.
class TaskPromiseBase : public Object {
public:
    struct Pause {
        TaskPromiseBase& promise;
        Wait wait;

        bool await_ready() const { return wait.IsMet(); }
        void await_suspend(std::coroutine_handle<>) { promise.m_wait = std::move(wait); }
        void await_resume() const noexcept {}
    };
    template <class T>
    struct TaskPause {
        TaskPromiseBase& promise;
        Task<T> task;

        bool await_ready() const { return task.IsDone(); }
        void await_suspend(std::coroutine_handle<>) { task.m_state->AddWaiter(promise); }
        T await_resume() const { return task.Result(); }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }

    template <class T>
    Pause await_transform(T awaited) {
        return {*this, ToWait(std::move(awaited))};
    }
    template <class T>
    TaskPause<T> await_transform(Task<T> task) {
        return {*this, std::move(task)};
    }

    void Resume();
    void ResumeIfDue(bool isEndOfFrame);
    void Abandon() { m_handle.destroy(); }

protected:
    explicit TaskPromiseBase(CoroutineSelf owner) : m_owner(std::move(owner)) {}
    void Schedule(std::coroutine_handle<> handle);

private:
    CoroutineSelf m_owner;
    std::coroutine_handle<> m_handle;
    std::optional<Wait> m_wait;
};

template <class T>
class TaskPromiseOf : public TaskPromiseBase {
public:
    using TaskPromiseBase::TaskPromiseBase;

    Task<T> get_return_object() {
        Schedule(std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)));
        return Task<T>(m_state);
    }
    void unhandled_exception() { m_state->Finish(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> m_state = std::make_shared<TaskState<T>>();
};

template <class T>
class TaskPromise : public TaskPromiseOf<T> {
public:
    template <class... Args>
    explicit TaskPromise(Args&... args) : TaskPromiseOf<T>(CoroutineSelf(args...)) {}

    void return_value(T value) {
        this->m_state->result = std::move(value);
        this->m_state->Finish();
    }
};

template <>
class TaskPromise<void> : public TaskPromiseOf<void> {
public:
    template <class... Args>
    explicit TaskPromise(Args&... args) : TaskPromiseOf<void>(CoroutineSelf(args...)) {}

    void return_void() { m_state->Finish(); }
};

}  // namespace Engine
