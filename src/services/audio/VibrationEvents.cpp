/*
 * Builds haptic patterns from single device effects. The paired patterns play their first tap at
 * once and schedule the second, so Invoke returns before the pattern ends.
 */
#include "services/audio/VibrationEvents.h"

#include "engine/animation/Tweens.h"
#include "engine/system/Device.h"

namespace Marlo {
namespace {

void LightTap() { Device::Current().PlayHaptic(Haptic::LightTap); }

void FirmTap() { Device::Current().PlayHaptic(Haptic::FirmTap); }

}  // namespace

void VibrationEventBase::DelayCall(float milliseconds, Action callback) {
    // The tween takes seconds, so 50 milliseconds become 0.05.
    Tweens::DelayedCall(milliseconds / 1000, std::move(callback)).SetUnscaled();
}

namespace Vibrations {

void Press::Invoke() const { LightTap(); }

void Release::Invoke() const { FirmTap(); }

void Click::Invoke() const { LightTap(); }

void Done::Invoke() const {
    LightTap();
    // The delayed call holds a plain function, not this object, so the pattern need not outlive
    // the delay.
    DelayCall(short_delay, &FirmTap);
}

void Vibrate::Invoke() const {
    if (Device& device = Device::Current(); IsMobile(device.Platform())) {
        device.PlayHaptic(Haptic::Vibration);
    }
}

void FailWeak::Invoke() const {
    FirmTap();
    DelayCall(short_delay, &FirmTap);
}

void FailStrong::Invoke() const { Device::Current().PlayHaptic(Haptic::Failure); }

}  // namespace Vibrations

}  // namespace Marlo
