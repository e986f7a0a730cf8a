#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/SampleBuffer.h"
#include "engine/core/Background.h"

namespace Engine {

/// The samples of a sound as they are decoded: a first block at once, and the whole sound once a worker has
/// decoded the rest. Voices read whichever has arrived, on any thread.
class SoundStream {
public:
    /// Seconds decoded before playing may start; the worker's whole decode must take less, even on a busy machine.
    static constexpr double FIRST_BLOCK_SECONDS = 0.5;

    /// A sound that is whole from the start.
    explicit SoundStream(std::shared_ptr<const SampleBuffer> whole);
    /// Decodes the first block of a file on this thread and the rest on a worker. Throws std::runtime_error,
    /// naming the file, when the file holds no sound or its first block fails; a later failure leaves the whole
    /// sound empty, and `Failure` says why.
    static std::shared_ptr<SoundStream> Decode(const std::filesystem::path& file);
    /// Waits for the worker, if there still is one.
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }

    /// The whole sound when it has arrived, else the first block. Never waits.
    std::shared_ptr<const SampleBuffer> Arrived(bool& isWhole) const;
    /// The whole sound, waiting for it if need be: the rest is decoded on this thread if no worker has taken it yet,
    /// so that a wait never queues behind other work for the workers, such as a room's pictures.
    std::shared_ptr<const SampleBuffer> Whole() const;
    bool IsWhole() const;
    /// Why the rest could not be decoded; empty while it is decoded and when nothing went wrong.
    std::string Failure() const;

private:
    SoundStream(int sampleRate, int channels, std::shared_ptr<const SampleBuffer> firstBlock);

    const int m_sampleRate;
    const int m_channels;
    mutable std::mutex m_mutex;
    std::shared_ptr<const SampleBuffer> m_firstBlock;  ///< Let go of once the whole sound has arrived.
    std::shared_ptr<const SampleBuffer> m_whole;
    std::string m_failure;
    /// Last, so that it is waited for before anything that the worker touches goes.
    Background::Future<void> m_decoding;
};

}  // namespace Engine
