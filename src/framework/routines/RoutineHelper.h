#pragma once

#include "framework/Orvin.h"

/// Small routines for a caller to start or to wait for.
namespace Orvin::RoutineHelper {

template <class T>
using Function = Callback<T()>;
/// Hears how a routine ended: null, or its exception.
using OnFinished = Callback<void(std::exception_ptr)>;

Routine Delay(float seconds, Action callback);
/// Starts each routine on `component` once the one before it has ended.
Routine Chain(Ref<Component> component, std::vector<Routine> routines);
/// Calls back in its first step, and ends a frame later.
Routine Do(Action callback);

/// Ends in the step in which `function` gives `value`.
template <class T>
Routine Until(Function<T> function, T value) {
    while (function() != value) {
        co_await NextFrame();
    }
}

/// Starts `routine` and reports how it ended. An exception then still reaches the engine's log.
RoutineHandle SafeRoutine(Component& component, Routine routine, OnFinished onFinished);
/// Runs `routine`, and hands an exception to `onFinished` alone.
Routine InternalRoutine(Routine routine, OnFinished onFinished);

}  // namespace Orvin::RoutineHelper
