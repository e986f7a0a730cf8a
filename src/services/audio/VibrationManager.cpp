/*
 * Maps a vibration type to one of the pattern objects it owns and runs it if the platform allows.
 * Init readies the device and comes before the first Invoke.
 */
#include "services/audio/VibrationManager.h"

#include "engine/system/Device.h"

namespace Marlo::Utilities {

void VibrationManager::Init() { Device::Current().InitHaptics(); }

void VibrationManager::Invoke(VibrationType type) const {
    const VibrationEventBase* pattern = PatternOf(type);
    if (pattern && Device::Current().Platform() == RuntimePlatform::IPhone) {
        pattern->Invoke();
    }
}

// The pointer refers to a member of this manager, so callers must not delete it. Unknown and
// unlisted values give null, which Invoke ignores.
const VibrationEventBase* VibrationManager::PatternOf(VibrationType type) const {
    switch (type) {
        case VibrationType::Press:
            return &Press;
        case VibrationType::Release:
            return &Release;
        case VibrationType::Click:
            return &Click;
        case VibrationType::Done:
            return &Done;
        case VibrationType::Vibrate:
            return &Vibrate;
        case VibrationType::FailWeak:
            return &FailWeak;
        case VibrationType::FailStrong:
            return &FailStrong;
        default:
            return nullptr;
    }
}

}  // namespace Marlo::Utilities
