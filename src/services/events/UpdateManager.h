#pragma once

#include "framework/singletons/MonoSingleton.h"
#include "services/Marlo.h"

namespace Marlo {

/// Lets anything hook into the frame. A callback that is registered twice runs twice, and a pass calls those that
/// were there when it began. While the game quits, the calls here do nothing.
class UpdateManager : public MonoSingleton<UpdateManager> {
public:
    static void RegisterUpdate(Action callback) { Add(&UpdateManager::m_updates, std::move(callback)); }
    /// Takes out the most recent registration.
    static void UnregisterUpdate(const Action& callback) { Remove(&UpdateManager::m_updates, callback); }
    /// The late pass follows all updates.
    static void RegisterLateUpdate(Action callback) { Add(&UpdateManager::m_lateUpdates, std::move(callback)); }
    static void UnregisterLateUpdate(const Action& callback) { Remove(&UpdateManager::m_lateUpdates, callback); }

    /// Rises by one with each update pass.
    static std::uint64_t CurrentTick();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override { Run(m_lateUpdates); }

private:
    using Pass = std::vector<Action>;

    static void Add(Pass UpdateManager::*pass, Action callback);
    static void Remove(Pass UpdateManager::*pass, const Action& callback);
    void Run(Pass& pass);

    Pass m_updates;
    Pass m_lateUpdates;
    Pass m_running;  ///< The copy that a pass walks; a field so that a frame allocates nothing.
    std::uint64_t m_currentTick = 0;
};

}  // namespace Marlo
