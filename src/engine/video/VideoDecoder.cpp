/*
 * Decodes one requested frame at a time into an RGBA picture whose first row is the bottom one.
 * Decode either reads on or seeks, drops frames until it reaches the wanted one, and lets Convert
 * write it to m_picture, to which it returns a reference. Frame numbers and stream timestamps are
 * converted into each other with the average frame rate. Calls must not overlap, because they
 * share the stream, the converter and both pixel buffers.
 */
#include "engine/video/VideoDecoder.h"

#include <array>
#include <cmath>

#include "engine/audio/MediaStream.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

/// The converter's vector code writes whole runs of this many pixels, even past the end of a row.
constexpr int ROW_ALIGNMENT = 16;

}  // namespace

VideoDecoder::VideoDecoder(const std::filesystem::path& file)
    : m_stream(std::make_unique<MediaStream>(file, AVMEDIA_TYPE_VIDEO)), m_converter(nullptr, sws_freeContext) {
    if (!m_stream->Exists()) {
        m_stream->Fail("it has no picture: the file is damaged or cut short, or holds no video");
    }
    const AVStream& info = m_stream->Info();
    m_format = {info.codecpar->width, info.codecpar->height, info.nb_frames, av_q2d(info.avg_frame_rate)};
    // The negated test also refuses a frame rate that is not a number, which is what a rate of 0/0
    // gives; a plain "<= 0" would let it through.
    if (m_format.Width <= 0 || m_format.Height <= 0 || m_format.FrameCount <= 0 || !(m_format.FrameRate > 0)) {
        m_stream->Fail("it does not state its size, frame count and frame rate");
    }
}

// Defined here because MediaStream is an incomplete type in the header, and its unique_ptr needs
// the whole type to delete it.
VideoDecoder::~VideoDecoder() = default;

const Picture& VideoDecoder::Decode(std::int64_t frameIndex) {
    if (frameIndex != m_decodedIndex) {
        if (IsWorthSeeking(frameIndex)) {
            m_stream->Seek(TimestampOf(frameIndex));
        }
        const AVFrame* frame = m_stream->NextFrame();
        // Skips what lies between the stream's position and the wanted frame, as after a seek to
        // an earlier key frame. It stops at the first frame at or past the index, so a gap in the
        // timestamps yields the following frame.
        while (frame && IndexOf(*frame) < frameIndex) {
            frame = m_stream->NextFrame();
        }
        if (!frame) {
            m_stream->Fail("it ends before its last frame");
        }
        Convert(*frame);
        // Noted only after the conversion, so a frame that failed is not taken for the one in
        // m_picture.
        m_decodedIndex = frameIndex;
    }
    return m_picture;
}

bool VideoDecoder::IsWorthSeeking(std::int64_t frameIndex) const {
    constexpr std::int64_t FAR_AHEAD = 30;
    // After frame 10, frame 40 is reached by reading on, while 41 and 9 need a seek.
    return frameIndex < m_decodedIndex || frameIndex > m_decodedIndex + FAR_AHEAD;
}

std::int64_t VideoDecoder::TimestampOf(std::int64_t frameIndex) const {
    // At 25 frames a second and a time base of 1/12800, frame 50 lies at 2 seconds, which is
    // 25600. IndexOf goes the other way, and both round because rates such as 30000/1001 leave
    // fractions that truncation would turn into the frame before.
    return std::llround(static_cast<double>(frameIndex) / m_format.FrameRate / av_q2d(m_stream->Info().time_base));
}

std::int64_t VideoDecoder::IndexOf(const AVFrame& frame) const {
    return std::llround(static_cast<double>(frame.best_effort_timestamp) * av_q2d(m_stream->Info().time_base) *
                        m_format.FrameRate);
}

void VideoDecoder::Convert(const AVFrame& frame) {
    // The call reuses the old converter or frees it and makes another, as when the frames change
    // size midway. Ownership is therefore given up before the call and taken back from its result.
    m_converter.reset(sws_getCachedContext(m_converter.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), m_format.Width, m_format.Height,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_converter) {
        m_stream->Fail("its pixel format is not supported");
    }
    // A width of 1278 gives rows of 1280, which leaves space for what the converter writes past
    // the picture's edge.
    const int paddedWidth = FFALIGN(m_format.Width, ROW_ALIGNMENT);
    m_topDown.resize(static_cast<std::size_t>(paddedWidth) * m_format.Height);
    const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(m_topDown.data())};
    // In bytes, not pixels. RGBA is packed into a single plane, so the other entries stay zero.
    const std::array<int, 4> strides{paddedWidth * static_cast<int>(sizeof(Color32))};
    m_stream->Check(
        sws_scale(m_converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));

    if (m_picture.Pixels.empty()) {
        m_picture = Picture(m_format.Width, m_format.Height);
    }
    // Turns the rows over and leaves the padding behind.
    for (int row = 0; row < m_format.Height; ++row) {
        std::copy_n(m_topDown.begin() + row * paddedWidth, m_format.Width, &m_picture.At(0, m_format.Height - 1 - row));
    }
}

}  // namespace Engine
