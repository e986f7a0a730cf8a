#pragma once

#include "framework/singletons/MonoSingleton.h"

namespace Orvin {

/// Runs routines and per-frame callbacks for code that has no component of its own.
class RoutineManager : public MonoSingleton<RoutineManager> {
public:
    /// One that is added during the pass runs in that same pass.
    void AddAction(Action action) { m_actions.push_back(std::move(action)); }
    void RemoveAction(const Action& action);
    void ClearActions() { m_actions.clear(); }

    RoutineHandle Run(Routine routine) { return StartRoutine(std::move(routine)); }
    /// Calls the manager's own operation of that name, which starts its routine. An unknown name is logged.
    void Run(std::string_view methodName);
    void Stop(const RoutineHandle& routine) { routine.Stop(); }

protected:
    void OnUpdate() override;

private:
    std::vector<Action> m_actions;
};

}  // namespace Orvin
