#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/SampleBuffer.h"

namespace Engine {

/// Decodes the whole sound of a media file at its own sample rate; null when the file has no sound track.
/// Throws std::runtime_error, naming the file, when it is damaged or cut short. Safe on any thread.
std::shared_ptr<const SampleBuffer> DecodeSound(const std::filesystem::path& file);

}  // namespace Engine
