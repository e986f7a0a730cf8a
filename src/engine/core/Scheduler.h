#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"

namespace Engine {

struct RunningRoutine {
    Routine routine;
    Ref<const Object> owner;
    bool isDone = false;
};

/// Runs the routines, tasks and timed calls. The game reaches it through `Component` and `Task`.
class Scheduler : public System {
public:
    RoutineHandle Start(const Object& owner, Routine routine);
    void StopRoutines(const Object& owner);
    void AddTask(TaskPromiseBase& task) { m_tasks.emplace_back(&task); }

    /// With no `interval` the call is made once.
    void AddCall(const Object& owner, std::string name, float delay, std::optional<float> interval, Action action);
    /// With no `name`, all of the owner's.
    void CancelCalls(const Object& owner, std::optional<std::string_view> name);
    bool HasCall(const Object& owner, std::string_view name) const;

    void OnPhase(Phase phase) override;
    void OnShutdown() override;

private:
    struct TimedCall {
        Ref<const Object> owner;  ///< None once the call is over or cancelled.
        std::string name;
        double dueAt;
        std::int64_t madeInFrame;
        std::optional<float> interval;
        Action action;
    };

    static void Step(RunningRoutine& running);
    void RunRoutines(bool isEndOfFrame);
    void RunTasks(bool isEndOfFrame);
    void RunCalls();

    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
    std::vector<Ref<TaskPromiseBase>> m_tasks;
    std::vector<TimedCall> m_calls;
};

}  // namespace Engine
