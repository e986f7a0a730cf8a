#pragma once

#include "framework/singletons/Singleton.h"
#include "services/audio/VibrationEvents.h"
#include "services/audio/VibrationType.h"

namespace Marlo::Utilities {

/// Plays the haptic patterns that go with sounds. Only an iPhone plays them.
class VibrationManager : public Singleton<VibrationManager> {
public:
    Vibrations::Press Press;
    Vibrations::Release Release;
    Vibrations::Click Click;
    Vibrations::Done Done;
    Vibrations::Vibrate Vibrate;
    Vibrations::FailWeak FailWeak;
    Vibrations::FailStrong FailStrong;

    /// Readies the device's haptics; once, at start-up.
    void Init();
    void Invoke(VibrationType type) const;

private:
    const VibrationEventBase* PatternOf(VibrationType type) const;
};

}  // namespace Marlo::Utilities
