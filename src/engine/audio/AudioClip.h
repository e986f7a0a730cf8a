#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/core/Files.h"

namespace Engine {

class SoundStream;

/// A sound: an .ogg, .flac or .wav resource, or samples made at run time.
/// A resource is decoded when first needed: its first block at once, and the rest on a worker while it plays. If it
/// is broken, that is logged once and the clip is silent (from where it was found broken, when that is later).
class AudioClip : public Asset {
public:
    explicit AudioClip(Path file) : m_file(std::move(file)) {}
    /// Such a clip has nothing to load from, so it is never unloaded.
    explicit AudioClip(SampleBuffer sound);

    /// In seconds. The length is known once the whole sound is decoded, so this may wait for it.
    float Length();
    /// In samples of one channel.
    std::int64_t SampleCount();
    int SampleRate();

    /// Decodes the first block, and starts decoding the rest in the background.
    void LoadAudioData();
    /// Frees the samples; they come back when next needed. Whatever is playing them plays on.
    void UnloadAudioData();
    /// True from the moment loading starts.
    bool IsLoaded() const { return m_sound != nullptr; }

    /// The samples as they arrive, loaded now if need be.
    std::shared_ptr<const SoundStream> Sound();

private:
    Path m_file;
    std::shared_ptr<const SoundStream> m_sound;
    // The clip's length and rate are remembered across unloading.
    std::optional<std::int64_t> m_sampleCount;
    int m_sampleRate = 0;  ///< 0 until known.
};

}  // namespace Engine
