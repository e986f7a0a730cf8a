#pragma once

#include <filesystem>

#include "bake/sound/Synthesizer.h"

namespace Bake {

/// Both write 16-bit stereo, and throw when they cannot.
void SaveWav(const Sound& sound, const std::filesystem::path& file);
void SaveFlac(const Sound& sound, const std::filesystem::path& file);

}  // namespace Bake
