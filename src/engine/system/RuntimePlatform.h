/*
 * Lists the platforms, passes them to REFLECT_ENUM and tells the phones from the rest; the two
 * editor values do not count as mobile.
 */
#pragma once

#include "engine/core/EnumInfo.h"

namespace Engine {

/// What the program runs on.
enum class RuntimePlatform { Android, IPhone, Linux, MacOS, Windows, MacOSEditor, WindowsEditor };
REFLECT_ENUM(RuntimePlatform, Android, IPhone, Linux, MacOS, Windows, MacOSEditor, WindowsEditor)

constexpr bool IsMobile(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
}

}  // namespace Engine
