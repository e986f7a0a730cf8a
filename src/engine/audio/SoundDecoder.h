#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/SampleBuffer.h"

struct AVFrame;
struct SwrContext;

namespace Engine {

class MediaStream;

/// Decodes the sound of a media file at its own sample rate, block by block. One thread at a time may use it.
/// Every failure throws std::runtime_error, naming the file: a damaged file, one cut short, an empty sound track.
class SoundDecoder {
public:
    /// Opens the file and decodes its first frame; `Exists` is false when it has no sound track.
    explicit SoundDecoder(const std::filesystem::path& file);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    bool Exists() const { return m_sampleRate > 0; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }

    /// An empty buffer of the sound's rate and channels, with room for the whole sound when `isWhole`.
    SampleBuffer Start(bool isWhole) const;
    /// Appends to `sound` until it holds at least `frameCount` frames. False once the sound has ended, and then
    /// its length has been checked and spare room given back.
    bool Decode(SampleBuffer& sound, std::int64_t frameCount);

private:
    struct FreeConverter {
        void operator()(SwrContext* converter) const;
    };

    std::unique_ptr<MediaStream> m_stream;
    std::unique_ptr<SwrContext, FreeConverter> m_converter;
    const AVFrame* m_frame = nullptr;  ///< The next frame to append; null at the end.
    int m_sampleRate = 0;
    int m_channels = 0;
    int m_sourceChannels = 0;
    int m_sourceFormat = 0;
    bool m_isShort = false;  ///< Its samples are kept as 16-bit numbers.
    double m_statedSeconds = 0;
};

/// Decodes the whole sound of a media file; null when the file has no sound track. Safe on any thread.
std::shared_ptr<const SampleBuffer> DecodeSound(const std::filesystem::path& file);

}  // namespace Engine
