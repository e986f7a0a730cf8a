/*
 * Each scheduling call adds a new Timer component to the manager's own scene object and files it
 * under the owner's address, then hands the callback and times to that timer. Cancelling works on
 * a whole group: the owner's entry leaves the map and its timers are cleared one by one. Owners
 * serve only as map keys here and are never dereferenced.
 */
#include "framework/routines/InvokeManager.h"

namespace Orvin {

REGISTER_TYPE(InvokeManager, Component);

void Invoker::Clear() {
    // The list is emptied before the first timer is cleared, so the loop walks its own copy and a
    // nested call finds nothing left to do.
    for (Timer* timer : std::exchange(Timers, {})) {
        // A one-shot timer removes itself after firing but does not take its entry out of this
        // list, hence the test for null.
        if (timer) {
            timer->Clear();
        }
    }
}

void InvokeManager::Invoke(const Object& owner, Action callback, float seconds) {
    AddTimer(owner).Invoke(std::move(callback), seconds);
}

void InvokeManager::Invoke(const Object& owner, Timer::ParamsAction callback, float seconds, Timer::Params params) {
    AddTimer(owner).Invoke(std::move(callback), seconds, std::move(params));
}

void InvokeManager::InvokeRepeating(const Object& owner, Action callback, float firstDelay, float interval) {
    AddTimer(owner).InvokeRepeating(std::move(callback), firstDelay, interval);
}

void InvokeManager::InvokeRepeating(const Object& owner, Timer::ParamsAction callback, float firstDelay, float interval,
                                    Timer::Params params) {
    AddTimer(owner).InvokeRepeating(std::move(callback), firstDelay, interval, std::move(params));
}

void InvokeManager::CancelInvoke(const Object& owner) {
    // An owner without calls gives an empty node, and nothing happens. Otherwise the group is out
    // of the map before its timers are cleared.
    if (auto entry = m_invokers.extract(&owner)) {
        entry.mapped().Clear();
    }
}

void InvokeManager::Cancel(const Object& owner) {
    if (const Ref<InvokeManager> manager = I()) {
        manager->CancelInvoke(owner);
    }
}

void InvokeManager::Clear() {
    for (auto& [owner, invoker] : m_invokers) {
        invoker.Clear();
    }
    m_invokers.clear();
}

void InvokeManager::RemoveSceneObject(const Timer::Params& objects) {
    for (const std::any& argument : objects) {
        // A null target fails both casts, so such an argument is skipped.
        Object* target = TypeInfo::TargetOf(argument);
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            object->Destroy();
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            component->Remove();
        }
    }
}

Timer& InvokeManager::AddTimer(const Object& owner) {
    Timer& timer = Owner().AddComponent<Timer>();
    AddInvoker(owner, timer);
    return timer;
}

}  // namespace Orvin
