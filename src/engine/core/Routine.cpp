/*
 * Drives coroutines step by step. Each step goes to the innermost nested routine first, and an
 * outer one resumes only once its nested one has ended or thrown.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine ends up in `old` and is destroyed on return; self-assignment keeps the
    // handle.
    Routine old(std::exchange(m_handle, std::exchange(other.m_handle, {})));
    return *this;
}

Routine::~Routine() {
    if (m_handle) {
        m_handle.destroy();
    }
}

bool Routine::Step() {
    // Resuming a finished coroutine is undefined, so `done()` is checked first.
    if (!m_handle || m_handle.done() || m_handle.promise().self.IsDestroyed()) {
        return false;
    }
    promise_type& promise = m_handle.promise();
    if (promise.StepNested()) {
        return true;
    }
    m_handle.resume();
    promise.Rethrow();
    return !m_handle.done();
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = m_handle.promise();
    return promise.nested.m_handle ? promise.nested.CurrentWait() : promise.wait;
}

bool Routine::IsOrphaned() const {
    return m_handle && (m_handle.promise().self.IsDestroyed() || m_handle.promise().nested.IsOrphaned());
}

Routine::promise_type::NestedPause Routine::promise_type::await_transform(Routine&& routine) {
    nested = std::move(routine);
    // The nested routine runs to its first wait at once; if it ends without one, the awaiting
    // routine doesn't suspend.
    return {{!StepNested()}, *this};
}

bool Routine::promise_type::StepNested() {
    try {
        if (nested.Step()) {
            return true;
        }
    } catch (...) {
        // Kept so that `await_resume` throws it inside the awaiting routine, which can catch it.
        error = std::current_exception();
    }
    nested = {};
    return false;
}

void Routine::promise_type::Rethrow() {
    if (error) {
        std::rethrow_exception(std::exchange(error, nullptr));
    }
}

bool RoutineHandle::IsDone() const {
    const auto running = m_routine.lock();
    return !running || running->isDone;
}

void RoutineHandle::Stop() const {
    if (const auto running = m_routine.lock()) {
        // Only sets a flag, so a routine can stop itself while running.
        running->isDone = true;
    }
}

}  // namespace Engine
