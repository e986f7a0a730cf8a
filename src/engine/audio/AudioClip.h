#pragma once

#include <future>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/core/Files.h"

namespace Engine {

/// A sound: an .ogg, .flac or .wav resource, or samples made at run time.
/// A resource is decoded when first needed. If it is broken, that is logged once and the clip is silent.
class AudioClip : public Asset {
public:
    explicit AudioClip(Path file) : m_file(std::move(file)) {}
    /// Such a clip has nothing to load from, so it is never unloaded.
    explicit AudioClip(SampleBuffer sound);

    /// In seconds.
    float Length();
    /// In samples of one channel.
    std::int64_t SampleCount();
    int SampleRate();

    /// Starts decoding in the background, so that playing need not wait for it.
    void LoadAudioData();
    /// Frees the samples; they come back when next needed. Whatever is playing them plays on.
    void UnloadAudioData();
    /// True from the moment loading starts.
    bool IsLoaded() const { return m_sound || m_loading.valid(); }

    /// The samples, decoded now if need be.
    std::shared_ptr<const SampleBuffer> Sound();

private:
    /// The clip's length and rate are remembered across unloading.
    void Measure();

    Path m_file;
    std::shared_ptr<const SampleBuffer> m_sound;
    std::future<std::shared_ptr<const SampleBuffer>> m_loading;
    std::int64_t m_sampleCount = 0;
    int m_sampleRate = 0;  ///< 0 until measured.
};

}  // namespace Engine
