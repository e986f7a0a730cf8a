/*
 * Passes a task's outcome to those who wait for it and resumes its coroutine, either from the
 * scheduler's passes or straight from `Finish` of the task it awaits.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace Engine {

TaskStateBase::~TaskStateBase() {
    if (!m_wasErrorSeen) {
        RunLogged(nullptr, [this] { RethrowIfFailed(); });
    }
}

void TaskStateBase::AddWaiter(TaskPromiseBase& waiter) { m_waiters.emplace_back(&waiter); }

void TaskStateBase::Finish(std::exception_ptr error) {
    m_error = std::move(error);
    // Set before the waiters resume, so one that awaits this task again goes straight on.
    m_isDone = true;
    for (const Ref<TaskPromiseBase>& waiter : std::exchange(m_waiters, {})) {
        if (waiter) {
            waiter->Resume();
        }
    }
}

void TaskStateBase::RethrowIfFailed() {
    if (m_error) {
        m_wasErrorSeen = true;
        std::rethrow_exception(m_error);
    }
}

void TaskPromiseBase::Resume() {
    if (m_owner.self.IsDestroyed()) {
        Abandon();
    } else {
        // Cleared first, because the resumed coroutine may set its next wait before `resume`
        // returns.
        m_wait.reset();
        m_handle.resume();
    }
}

void TaskPromiseBase::ResumeIfDue(bool isEndOfFrame) {
    // Without `m_wait` the task is waiting for another task, whose `Finish` resumes it.
    if (m_owner.self.IsDestroyed() || (m_wait && m_wait->IsOver(isEndOfFrame))) {
        Resume();
    }
}

void TaskPromiseBase::Schedule(std::coroutine_handle<> handle) {
    m_handle = handle;
    Runtime::Service<Scheduler>().AddTask(*this);
}

}  // namespace Engine
