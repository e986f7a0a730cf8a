/*
 * Decodes a sound in two stages: the first block on the caller's thread, the rest in a background
 * task that publishes ever longer copies and finally the whole. Readers get shared pointers to
 * buffers that no longer change, so the mutex is held only to swap or fetch a pointer. Before the
 * end m_arrived is set and m_whole is null; afterwards it is the other way round, so readers look
 * at m_whole first.
 */
#include "engine/audio/SoundStream.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/SoundDecoder.h"
#include "engine/core/Background.h"

namespace Engine {

SoundStream::SoundStream(std::shared_ptr<const SampleBuffer> whole)
    : m_sampleRate(whole->SampleRate), m_channels(whole->Channels), m_whole(std::move(whole)) {}

SoundStream::SoundStream(int sampleRate, int channels, std::shared_ptr<const SampleBuffer> firstBlock)
    : m_sampleRate(sampleRate), m_channels(channels), m_arrived(std::move(firstBlock)) {}

// The task holds a plain reference to this stream, so the stream must outlive it. A sound that was
// whole from the start has no task to wait for.
SoundStream::~SoundStream() {
    if (m_decoding.valid()) {
        m_decoding.wait();
    }
}

std::shared_ptr<SoundStream> SoundStream::Decode(const std::filesystem::path& file) {
    auto decoder = std::make_unique<SoundDecoder>(file);
    if (!decoder->Exists()) {
        throw std::runtime_error(file.string() + ": it holds no sound");
    }
    auto firstBlock = std::make_shared<SampleBuffer>(decoder->Start(false));
    // At 44100 samples a second this is 22050 frames; at 11025 it is 5512.5, rounded up to 5513.
    const auto firstFrames = static_cast<std::int64_t>(std::ceil(FIRST_BLOCK_SECONDS * decoder->SampleRate()));
    // A sound that ends within the first block is whole already and needs no task.
    if (!decoder->Decode(*firstBlock, firstFrames)) {
        return std::make_shared<SoundStream>(std::move(firstBlock));
    }

    std::shared_ptr<SoundStream> stream(new SoundStream(decoder->SampleRate(), decoder->Channels(), firstBlock));
    stream->m_decoding =
        Background::Run([&stream = *stream, decoder = std::move(decoder), firstBlock = std::move(firstBlock)] {
            auto whole = std::make_shared<SampleBuffer>(decoder->Start(true));
            std::string failure;
            try {
                // The decoder has moved past the first block, so its samples are copied in before
                // decoding goes on behind them.
                whole->Samples.insert(whole->Samples.end(), firstBlock->Samples.begin(), firstBlock->Samples.end());
                whole->ShortSamples.insert(whole->ShortSamples.end(), firstBlock->ShortSamples.begin(),
                                           firstBlock->ShortSamples.end());
                // Each part is a copy of the beginning, since the whole goes on growing while voices read the part.
                for (std::int64_t part = firstBlock->FrameCount() * PART_GROWTH; decoder->Decode(*whole, part);
                     part *= PART_GROWTH) {
                    auto beginning = std::make_shared<const SampleBuffer>(*whole);
                    {
                        // The long copy is made before the lock is taken, so that a mixing voice
                        // waits for no more than a pointer's change.
                        const std::scoped_lock lock(stream.m_mutex);
                        stream.m_arrived = std::move(beginning);
                    }
                    stream.m_hasArrived.notify_all();
                }
            } catch (const std::runtime_error& error) {
                // As a clip that fails at once, a clip found broken later is silent from then on.
                whole = std::make_shared<SampleBuffer>(decoder->Start(false));
                failure = error.what();
            }
            {
                // All three change under one lock, so no reader finds both pointers null or a
                // failure without its empty sound.
                const std::scoped_lock lock(stream.m_mutex);
                stream.m_whole = std::move(whole);
                stream.m_failure = std::move(failure);
                stream.m_arrived.reset();
            }
            stream.m_hasArrived.notify_all();
        });
    return stream;
}

std::shared_ptr<const SampleBuffer> SoundStream::Arrived(bool& isWhole) const {
    const std::scoped_lock lock(m_mutex);
    isWhole = m_whole != nullptr;
    return isWhole ? m_whole : m_arrived;
}

std::shared_ptr<const SampleBuffer> SoundStream::Reaching(std::int64_t frameCount, bool& isWhole) const {
    std::unique_lock lock(m_mutex);
    // The order matters: m_arrived is null once the whole is there. The test is strict because
    // frame number frameCount itself must be present.
    const auto isThere = [&] { return m_whole != nullptr || m_arrived->FrameCount() > frameCount; };
    if (!isThere()) {
        // The task locks this same mutex to publish, so running it here with the lock held would
        // deadlock.
        lock.unlock();
        m_decoding.RunHereIfUntaken();  // Decoded here when no worker has taken it yet.
        lock.lock();
    }
    m_hasArrived.wait(lock, isThere);
    isWhole = m_whole != nullptr;
    return isWhole ? m_whole : m_arrived;
}

std::shared_ptr<const SampleBuffer> SoundStream::Whole() const {
    if (m_decoding.valid()) {
        m_decoding.wait();  // The worker's share, decoded here when no worker has taken it yet.
    }
    const std::scoped_lock lock(m_mutex);
    return m_whole;
}

bool SoundStream::IsWhole() const {
    const std::scoped_lock lock(m_mutex);
    return m_whole != nullptr;
}

std::string SoundStream::Failure() const {
    const std::scoped_lock lock(m_mutex);
    return m_failure;
}

}  // namespace Engine
