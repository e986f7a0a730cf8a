#pragma once

#include "bake/sound/Synthesizer.h"

namespace Bake {

/// Puts the sound in a soft, medium-sized room, and lengthens it by the room's tail. 0.3 is plenty.
void AddReverb(Sound& sound, float amount);

}  // namespace Bake
