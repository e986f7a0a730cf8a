#pragma once

#include "services/Marlo.h"

namespace Marlo {

/// One haptic pattern.
class VibrationEventBase {
public:
    static constexpr float short_delay = 50;  ///< Milliseconds between the taps of a pair.

    virtual ~VibrationEventBase() = default;
    virtual void Invoke() const = 0;

    /// Runs the callback once on the main thread, whatever the time scale.
    static void DelayCall(float milliseconds, Action callback);
};

namespace Vibrations {

/// A light tap.
struct Press : VibrationEventBase {
    void Invoke() const override;
};

/// A firm tap.
struct Release : VibrationEventBase {
    void Invoke() const override;
};

/// A light tap.
struct Click : VibrationEventBase {
    void Invoke() const override;
};

/// A light tap, then a firm one.
struct Done : VibrationEventBase {
    void Invoke() const override;
};

/// The standard buzz of a phone.
struct Vibrate : VibrationEventBase {
    void Invoke() const override;
};

/// Two firm taps.
struct FailWeak : VibrationEventBase {
    void Invoke() const override;
};

/// The device's failure pattern.
struct FailStrong : VibrationEventBase {
    void Invoke() const override;
};

}  // namespace Vibrations

}  // namespace Marlo
