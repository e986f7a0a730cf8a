#pragma once

#include <any>

#include "framework/Orvin.h"

namespace Orvin {

/// One delayed or repeating call of the `InvokeManager`, in game time.
class Timer : public Component {
public:
    using Params = std::vector<std::any>;
    using ParamsAction = Callback<void(const Params&)>;

    void Invoke(Action callback, float seconds);
    void Invoke(ParamsAction callback, float seconds, Params params);
    void InvokeRepeating(Action callback, float firstDelay, float interval);
    void InvokeRepeating(ParamsAction callback, float firstDelay, float interval, Params params);
    /// Cancels the call and removes the timer.
    void Clear();

private:
    void InvokeTrigger();
    void InvokeTriggerParams();
    void InvokeRepeatingTrigger() { m_callback(); }
    void InvokeRepeatingTriggerParams() { m_callbackParams(m_params); }

    Action m_callback;
    ParamsAction m_callbackParams;
    Params m_params;
    bool m_isClear = false;
};

}  // namespace Orvin
