#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/SampleBuffer.h"
#include "engine/core/Background.h"

namespace Engine {

/// The samples of a sound as they are decoded: a first block at once, then ever longer beginnings of it as a worker
/// decodes on, and the whole sound at last. Voices read whichever has arrived, on any thread.
class SoundStream {
public:
    /// Seconds decoded before playing may start; the worker's next part must take less, even on a busy machine.
    static constexpr double FIRST_BLOCK_SECONDS = 0.5;
    /// Each beginning that the worker hands over is this many times as long as the one before, so that a mix that
    /// must wait for the samples ahead of it waits for a few milliseconds of decoding, not for the whole sound, and
    /// the copies handed over add up to a seventh of it.
    static constexpr std::int64_t PART_GROWTH = 8;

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

    /// The whole sound when it has arrived, else the longest beginning of it that has. Never waits.
    std::shared_ptr<const SampleBuffer> Arrived(bool& isWhole) const;
    /// The whole sound, or a beginning of it that holds more than `frameCount` frames, waiting for it if need be; as
    /// `Whole`, the rest is decoded on this thread if no worker has taken it yet.
    std::shared_ptr<const SampleBuffer> Reaching(std::int64_t frameCount, bool& isWhole) const;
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
    mutable std::condition_variable m_hasArrived;   ///< A longer beginning or the whole sound has.
    std::shared_ptr<const SampleBuffer> m_arrived;  ///< Let go of once the whole sound has arrived.
    std::shared_ptr<const SampleBuffer> m_whole;
    std::string m_failure;
    /// Last, so that it is waited for before anything that the worker touches goes.
    Background::Future<void> m_decoding;
};

}  // namespace Engine
