/*
 * Runs the registered callbacks once a frame and counts the update passes.
 */
#include "services/events/UpdateManager.h"

namespace Marlo {

REGISTER_TYPE(UpdateManager, Component);

std::uint64_t UpdateManager::CurrentTick() {
    const Ref<UpdateManager> manager = I();
    return manager ? manager->m_currentTick : 0;
}

void UpdateManager::OnUpdate() {
    ++m_currentTick;
    Run(m_updates);
}

void UpdateManager::Add(Pass UpdateManager::*pass, Action callback) {
    if (UpdateManager* manager = I()) {
        (manager->*pass).push_back(std::move(callback));
    }
}

void UpdateManager::Remove(Pass UpdateManager::*pass, const Action& callback) {
    if (UpdateManager* manager = I()) {
        Pass& callbacks = manager->*pass;
        // The search runs backwards to find the latest equal entry. A reverse iterator's base()
        // lies one past its element, hence the std::prev.
        if (const auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback); last != callbacks.rend()) {
            callbacks.erase(std::prev(last.base()));
        }
    }
}

void UpdateManager::Run(Pass& pass) {
    std::erase_if(pass, [](const Action& callback) { return !callback; });
    // A callback may register or unregister others, which would invalidate iterators into the pass
    // itself.
    m_running = pass;
    for (const Action& callback : m_running) {
        callback();
    }
}

}  // namespace Marlo
