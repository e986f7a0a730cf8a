#pragma once

#include <map>

#include "framework/routines/Timer.h"
#include "framework/singletons/MonoSingleton.h"

namespace Orvin {

/// The timers of one owner.
struct Invoker {
    std::vector<Ref<Timer>> Timers;

    void Add(Timer& timer) { Timers.emplace_back(&timer); }
    void Clear();
};

/// Delayed and repeating calls, grouped by an owner so that all of its calls can be cancelled together.
class InvokeManager : public MonoSingleton<InvokeManager> {
public:
    void Invoke(const Object& owner, Action callback, float seconds);
    void Invoke(const Object& owner, Timer::ParamsAction callback, float seconds, Timer::Params params);
    void InvokeRepeating(const Object& owner, Action callback, float firstDelay, float interval);
    void InvokeRepeating(const Object& owner, Timer::ParamsAction callback, float firstDelay, float interval,
                         Timer::Params params);
    void AddInvoker(const Object& owner, Timer& timer) { m_invokers[&owner].Add(timer); }

    void CancelInvoke(const Object& owner);
    /// `CancelInvoke` that is safe while the game quits.
    static void Cancel(const Object& owner);
    void Clear();

    /// Destroys each `Ref<SceneObject>` among the arguments and removes each `Ref<Component>`, and passes over the
    /// others; made to be a delayed call.
    static void RemoveSceneObject(const Timer::Params& objects);

private:
    Timer& AddTimer(const Object& owner);

    std::map<const Object*, Invoker> m_invokers;
};

}  // namespace Orvin
