/*
 * Numbers the haptic patterns that VibrationManager looks up; Unknown has no pattern and so plays
 * nothing.
 */
#pragma once

#include "engine/core/EnumInfo.h"

namespace Marlo {

enum class VibrationType {
    Unknown = 0,
    Press = 1,
    Release = 2,
    Click = 3,
    Done = 4,
    Vibrate = 5,
    FailWeak = 6,
    FailStrong = 7
};
REFLECT_ENUM(VibrationType, Unknown, Press, Release, Click, Done, Vibrate, FailWeak, FailStrong)

}  // namespace Marlo
