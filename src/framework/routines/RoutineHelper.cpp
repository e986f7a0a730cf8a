/*
 * These coroutines wait on engine awaitables or on other routines, and SafeRoutine adds error
 * reporting by wrapping a routine in InternalRoutine.
 */
#include "framework/routines/RoutineHelper.h"

namespace Orvin::RoutineHelper {

Routine Delay(float seconds, Action callback) {
    co_await Seconds(seconds);
    callback();
}

// The vector is taken by value so that it lives in the coroutine's frame while the routines run.
Routine Chain(Ref<Component> component, std::vector<Routine> routines) {
    for (Routine& routine : routines) {
        co_await component->StartRoutine(std::move(routine));
    }
}

Routine Do(Action callback) {
    callback();
    co_await NextFrame();
}

RoutineHandle SafeRoutine(Component& component, Routine routine, OnFinished onFinished) {
    return component.StartRoutine(InternalRoutine(std::move(routine), [onFinished](std::exception_ptr error) {
        onFinished(error);
        // InternalRoutine makes this call outside its try block, so the rethrow leaves the wrapper
        // instead of being caught again.
        if (error) {
            std::rethrow_exception(error);
        }
    }));
}

Routine InternalRoutine(Routine routine, OnFinished onFinished) {
    std::exception_ptr error;
    try {
        co_await std::move(routine);
    } catch (...) {
        error = std::current_exception();
    }
    onFinished(error);
}

}  // namespace Orvin::RoutineHelper
