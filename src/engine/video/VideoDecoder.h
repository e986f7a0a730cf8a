#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/video/VideoFormat.h"

struct AVFrame;
struct SwsContext;

namespace Engine {

class MediaStream;

/// Turns the frames of an MP4 file into pixels. Every failure throws std::runtime_error with the file's name.
class VideoDecoder {
public:
    /// Reads the file's index and decodes nothing yet.
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    const VideoFormat& Format() const { return m_format; }

    /// A frame, valid until the next call. The next frame is cheap; a jump
    /// costs the frames since the key frame before it.
    const Picture& Decode(std::int64_t frameIndex);

private:
    bool IsWorthSeeking(std::int64_t frameIndex) const;
    std::int64_t TimestampOf(std::int64_t frameIndex) const;
    std::int64_t IndexOf(const AVFrame& frame) const;
    void Convert(const AVFrame& frame);

    std::unique_ptr<MediaStream> m_stream;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> m_converter;
    VideoFormat m_format;
    std::int64_t m_decodedIndex = -1;
    std::vector<Color32> m_topDown;  ///< The converter's output, with padded rows.
    Picture m_picture;
};

}  // namespace Engine
