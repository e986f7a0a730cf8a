/*
 * Stores the callback, with its arguments if it takes them, and schedules a trigger method that
 * will run it. A one-shot trigger clears the timer after the callback, while a repeating one
 * leaves it running until Clear is called.
 */
#include "framework/routines/Timer.h"

namespace Orvin {

REGISTER_TYPE(Timer, Component);

void Timer::Invoke(Action callback, float seconds) {
    m_callback = std::move(callback);
    CallAfter(seconds, {this, &Timer::InvokeTrigger}, "InvokeTrigger");
}

void Timer::Invoke(ParamsAction callback, float seconds, Params params) {
    m_callbackParams = std::move(callback);
    m_params = std::move(params);
    CallAfter(seconds, {this, &Timer::InvokeTriggerParams}, "InvokeTriggerParams");
}

void Timer::InvokeRepeating(Action callback, float firstDelay, float interval) {
    m_callback = std::move(callback);
    CallRepeating(firstDelay, interval, {this, &Timer::InvokeRepeatingTrigger}, "InvokeRepeatingTrigger");
}

void Timer::InvokeRepeating(ParamsAction callback, float firstDelay, float interval, Params params) {
    m_callbackParams = std::move(callback);
    m_params = std::move(params);
    CallRepeating(firstDelay, interval, {this, &Timer::InvokeRepeatingTriggerParams}, "InvokeRepeatingTriggerParams");
}

void Timer::Clear() {
    // A one-shot callback may cancel its own owner, which clears this timer before its trigger
    // does so again. The flag turns that second call into nothing.
    if (!std::exchange(m_isClear, true)) {
        CancelAllCalls();
        Remove();
    }
}

void Timer::InvokeTrigger() {
    m_callback();
    Clear();
}

void Timer::InvokeTriggerParams() {
    m_callbackParams(m_params);
    Clear();
}

}  // namespace Orvin
