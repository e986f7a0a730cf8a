/*
 * Moves a component between created, running and stopped, and passes its routines and delayed
 * calls to the scheduler with the component as their owner. Refresh is the centre: it creates on
 * demand, then starts or stops updating to match the current state. Flags make repeated calls
 * harmless, so OnEnable and OnDisable alternate.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

REGISTER_TYPE(Component, Object);

void Component::Reflect(TypeBuilder<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Operation("SetEnabled", &Component::SetEnabled);
}

// Without an owner there is no path to put in front, so the plain description stands alone.
std::string Component::Describe() const {
    return m_owner ? m_owner->FullPath() + ":" + Object::Describe() : Object::Describe();
}

// Before creation only the flag is stored; a later Refresh acts on it.
void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    if (m_isCreated) {
        Refresh();
    }
}

void Component::Remove() {
    if (this == &GetTransform()) {
        throw std::logic_error("An object's transform cannot be removed");
    }
    World::Get().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_owner->IsActive()) {
        Log::Warning("A routine cannot start on the inactive {}", Describe());
        return {};
    }
    m_hasRoutines = true;
    return Runtime::Service<Scheduler>().Start(*this, std::move(routine));
}

// The flag spares a component that has started no routine since the last stop the call to the
// scheduler.
void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false)) {
        Runtime::Service<Scheduler>().StopRoutines(*this);
    }
}

// The empty interval is what sets this apart from CallRepeating.
void Component::CallAfter(float seconds, Action action, std::string name) {
    Runtime::Service<Scheduler>().AddCall(*this, std::move(name), seconds, std::nullopt, std::move(action));
}

void Component::CallRepeating(float firstDelay, float interval, Action action, std::string name) {
    Runtime::Service<Scheduler>().AddCall(*this, std::move(name), firstDelay, interval, std::move(action));
}

void Component::CancelCalls(std::string_view name) { Runtime::Service<Scheduler>().CancelCalls(*this, name); }

void Component::CancelAllCalls() { Runtime::Service<Scheduler>().CancelCalls(*this, std::nullopt); }

bool Component::HasCall(std::string_view name) const { return Runtime::Service<Scheduler>().HasCall(*this, name); }

void Component::Create() {
    // The exchange must stay last: an inactive owner then leaves the flag unset, and a later
    // Refresh can still create.
    if (m_owner->IsActive() && !m_isFinished && !std::exchange(m_isCreated, true)) {
        RunLogged(this, [this] { OnCreate(); });
    }
}

// Create ignores the enabled flag, so a disabled component on an active owner gets OnCreate but
// not OnEnable.
void Component::Refresh() {
    Create();
    if (!IsActiveAndEnabled() || m_isFinished) {
        Disable();
    } else if (!std::exchange(m_isRunning, true)) {
        World::Get().StartUpdating(*this);
        RunLogged(this, [this] { OnEnable(); });
    }
}

void Component::Disable() {
    // The flag falls before OnDisable runs, so a Disable from within it does nothing.
    if (std::exchange(m_isRunning, false)) {
        World::Get().StopUpdating(*this);
        RunLogged(this, [this] { OnDisable(); });
    }
}

}  // namespace Engine
