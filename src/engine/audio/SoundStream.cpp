#include "engine/audio/SoundStream.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/audio/SoundDecoder.h"
#include "engine/core/Background.h"

namespace Engine {

SoundStream::SoundStream(std::shared_ptr<const SampleBuffer> whole)
    : m_sampleRate(whole->SampleRate), m_channels(whole->Channels), m_whole(std::move(whole)) {}

SoundStream::SoundStream(int sampleRate, int channels, std::shared_ptr<const SampleBuffer> firstBlock)
    : m_sampleRate(sampleRate), m_channels(channels), m_firstBlock(std::move(firstBlock)) {}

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
    const auto firstFrames = static_cast<std::int64_t>(std::ceil(FIRST_BLOCK_SECONDS * decoder->SampleRate()));
    if (!decoder->Decode(*firstBlock, firstFrames)) {
        return std::make_shared<SoundStream>(std::move(firstBlock));
    }

    std::shared_ptr<SoundStream> stream(new SoundStream(decoder->SampleRate(), decoder->Channels(), firstBlock));
    stream->m_decoding =
        Background::Run([&stream = *stream, decoder = std::move(decoder), firstBlock = std::move(firstBlock)] {
            auto whole = std::make_shared<SampleBuffer>(decoder->Start(true));
            std::string failure;
            try {
                whole->Samples.insert(whole->Samples.end(), firstBlock->Samples.begin(), firstBlock->Samples.end());
                whole->ShortSamples.insert(whole->ShortSamples.end(), firstBlock->ShortSamples.begin(),
                                           firstBlock->ShortSamples.end());
                decoder->Decode(*whole, std::numeric_limits<std::int64_t>::max());
            } catch (const std::runtime_error& error) {
                // As a clip that fails at once, a clip found broken later is silent from then on.
                whole = std::make_shared<SampleBuffer>(decoder->Start(false));
                failure = error.what();
            }
            const std::scoped_lock lock(stream.m_mutex);
            stream.m_whole = std::move(whole);
            stream.m_failure = std::move(failure);
            stream.m_firstBlock.reset();
        });
    return stream;
}

std::shared_ptr<const SampleBuffer> SoundStream::Arrived(bool& isWhole) const {
    const std::scoped_lock lock(m_mutex);
    isWhole = m_whole != nullptr;
    return isWhole ? m_whole : m_firstBlock;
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
