/*
 * Keeps the work that spreads over several frames in three lists, one each for routines, tasks and
 * timed calls, and lets OnPhase move them on. The routines phase runs all three lists, the end of
 * the frame only routines and tasks. Stopping or cancelling just marks an entry, and the next pass
 * over its list erases it, so game code may start and stop work while a pass is running.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr double TIME_TOLERANCE = 1e-6;

}  // namespace

// The routine runs to its first wait before this returns. It is listed before that step, so a step
// that stops its owner's routines reaches this one too.
RoutineHandle Scheduler::Start(const Object& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner});
    m_routines.push_back(running);
    Step(*running);
    return RoutineHandle(running);
}

void Scheduler::StopRoutines(const Object& owner) {
    for (const auto& running : m_routines) {
        running->isDone |= running->owner == &owner;
    }
}

void Scheduler::AddCall(const Object& owner, std::string name, float delay, std::optional<float> interval,
                        Action action) {
    // At time 10 a delay of 0.5 gives 10.499999, so frames that add up to a hair under 10.5 still
    // count as on time.
    const double dueAt = Time::ExactNow() + delay - TIME_TOLERANCE;
    m_calls.push_back({&owner, std::move(name), dueAt, Time::Frame(), interval, std::move(action)});
}

void Scheduler::CancelCalls(const Object& owner, std::optional<std::string_view> name) {
    for (TimedCall& call : m_calls) {
        if (call.owner == &owner && (!name || call.name == *name)) {
            call.owner = nullptr;
        }
    }
}

bool Scheduler::HasCall(const Object& owner, std::string_view name) const {
    return std::ranges::any_of(m_calls,
                               [&](const TimedCall& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::OnPhase(Phase phase) {
    if (phase == Phase::Routines) {
        RunRoutines(false);
        RunTasks(false);
        RunCalls();
    } else if (phase == Phase::EndOfFrame) {
        RunRoutines(true);
        RunTasks(true);
    }
}

void Scheduler::OnShutdown() {
    // The member is empty before the old entries are destroyed, so their destructors cannot meet a
    // half-destroyed list.
    std::exchange(m_routines, {});
    std::exchange(m_calls, {});
    for (const Ref<TaskPromiseBase>& task : std::exchange(m_tasks, {})) {
        if (task) {
            task->Abandon();
        }
    }
}

void Scheduler::Step(RunningRoutine& running) {
    bool goesOn = false;
    RunLogged(running.owner, [&] { goesOn = running.routine.Step(); });
    // A step that throws leaves `goesOn` false and so ends the routine. `|=` keeps a stop that was
    // made during the step.
    running.isDone |= !goesOn;
}

// Each pass below covers only what was listed when it began, since the game adds to the lists from inside it.

void Scheduler::RunRoutines(bool isEndOfFrame) {
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        // This stays valid when a step starts another routine and the vector grows, because the
        // entry itself lives behind a shared pointer.
        RunningRoutine& running = *m_routines[i];
        running.isDone |= !running.owner || running.routine.IsOrphaned();
        if (running.isDone) {
            continue;
        }
        try {
            if (running.routine.CurrentWait().IsOver(isEndOfFrame)) {
                Step(running);
            }
        } catch (const std::exception& error) {
            running.isDone = true;
            Log::Exception(error, running.owner);
        }
    }
    std::erase_if(m_routines, [](const auto& running) { return running->isDone; });
}

void Scheduler::RunTasks(bool isEndOfFrame) {
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        if (TaskPromiseBase* task = m_tasks[i]) {
            RunLogged(nullptr, [&] { task->ResumeIfDue(isEndOfFrame); });
        }
    }
    std::erase_if(m_tasks, [](const Ref<TaskPromiseBase>& task) { return !task; });
}

void Scheduler::RunCalls() {
    for (std::size_t i = 0, count = m_calls.size(); i < count; ++i) {
        TimedCall& call = m_calls[i];
        const Object* owner = call.owner;
        if (!owner || call.madeInFrame == Time::Frame() || Time::ExactNow() < call.dueAt) {
            continue;
        }
        if (call.interval) {
            // Counts from the due time and not from now, so late frames cause no drift. With an
            // interval of 0.1, a call due at 1.0 that runs at 1.25 is next due at 1.1 and runs
            // again in the next frame, once a frame until it has caught up.
            call.dueAt += *call.interval;
        } else {
            call.owner = nullptr;
        }
        // Runs a copy, since the action may add calls and so move the vector's entries, this one
        // included. `call` must not be used after this line.
        RunLogged(owner, Action(call.action));
    }
    std::erase_if(m_calls, [](const TimedCall& call) { return !call.owner; });
}

}  // namespace Engine
