#pragma once

// Private to the engine's audio and video code: it brings in FFmpeg.

#include <filesystem>
#include <memory>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Engine {

/// Frees an FFmpeg object through a function that takes the address of its pointer.
template <auto Free>
struct FreeByAddress {
    template <class T>
    void operator()(T* object) const {
        Free(&object);
    }
};

/// The sound or the picture of a media file, decoded frame by frame.
/// Every failure throws std::runtime_error with the file's name.
class MediaStream {
public:
    /// Opens a file and picks its first stream of the type.
    MediaStream(std::filesystem::path file, AVMediaType type);

    /// False when the file has no stream of the type; nothing else may be called then.
    bool Exists() const { return m_stream != nullptr; }
    const AVStream& Info() const { return *m_stream; }

    /// The next frame, valid until the next call; null at the end.
    const AVFrame* NextFrame();

    /// Goes to the last key frame at or before a time stamp in the stream's time base.
    void Seek(std::int64_t timestamp);

    [[noreturn]] void Fail(std::string_view reason) const;
    /// Fails when an FFmpeg call's result is an error.
    void Check(int result) const;

private:
    void CheckIndexFitsFile() const;
    void OpenDecoder();
    void FeedDecoder();

    std::filesystem::path m_file;
    std::unique_ptr<AVFormatContext, FreeByAddress<avformat_close_input>> m_format;
    std::unique_ptr<AVCodecContext, FreeByAddress<avcodec_free_context>> m_decoder;
    std::unique_ptr<AVPacket, FreeByAddress<av_packet_free>> m_packet{av_packet_alloc()};
    std::unique_ptr<AVFrame, FreeByAddress<av_frame_free>> m_frame{av_frame_alloc()};
    AVStream* m_stream = nullptr;
};

}  // namespace Engine
