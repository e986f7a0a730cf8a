#pragma once

#include "engine/core/EnumInfo.h"

namespace Marlo {

/// Which set of spoken lines goes with a language.
enum class VoiceType { EN = 0, JP = 1, ZH = 2 };
REFLECT_ENUM(VoiceType, EN, JP, ZH)

}  // namespace Marlo
