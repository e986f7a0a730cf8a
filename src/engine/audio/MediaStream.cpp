#include "engine/audio/MediaStream.h"

#include <fmt/format.h>

#include <array>
#include <mutex>
#include <stdexcept>

namespace Engine {

MediaStream::MediaStream(std::filesystem::path file, AVMediaType type) : m_file(std::move(file)) {
    // Failures are reported through exceptions; FFmpeg's own chatter would bypass the log.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    // A wave file's demuxer would otherwise read and test its first 32 blocks for some other kind of sound disguised
    // as plain samples before it gives the first one, which makes a short sound cost milliseconds to start.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "max_probe_packets", "1", 0);
    AVFormatContext* format = nullptr;
    const int opened = avformat_open_input(&format, ("file:" + m_file.string()).c_str(), nullptr, &options);
    av_dict_free(&options);
    Check(opened);
    m_format.reset(format);

    for (unsigned index = 0; index < format->nb_streams; ++index) {
        AVStream* stream = format->streams[index];
        if (!m_stream && stream->codecpar->codec_type == type) {
            m_stream = stream;
        } else {
            stream->discard = AVDISCARD_ALL;
        }
    }
    if (m_stream) {
        CheckIndexFitsFile();
    }
}

const AVFrame* MediaStream::NextFrame() {
    if (!m_decoder) {
        OpenDecoder();
    }
    while (true) {
        const int result = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        if (result == AVERROR_EOF) {
            return nullptr;
        }
        if (result != AVERROR(EAGAIN)) {
            Check(result);
            return m_frame.get();
        }
        FeedDecoder();
    }
}

void MediaStream::Seek(std::int64_t timestamp) {
    Check(av_seek_frame(m_format.get(), m_stream->index, timestamp, AVSEEK_FLAG_BACKWARD));
    if (m_decoder) {
        avcodec_flush_buffers(m_decoder.get());
    }
}

void MediaStream::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("{}: {}", m_file.string(), reason));
}

void MediaStream::Check(int result) const {
    if (result == AVERROR_INVALIDDATA || result == AVERROR_EOF) {
        // The decoders' words for it are of a stream being processed, which tell a player nothing of a file.
        Fail("the file is damaged or cut short, and what it holds cannot be read");
    }
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
        av_strerror(result, text.data(), text.size());
        Fail(fmt::format("the file cannot be read: {}", text.data()));
    }
}

void MediaStream::CheckIndexFitsFile() const {
    const int entryCount = avformat_index_get_entries_count(m_stream);
    if (entryCount == 0) {
        return;
    }
    const AVIndexEntry* last = avformat_index_get_entry(m_stream, entryCount - 1);
    if (last->pos + last->size > avio_size(m_format->pb)) {
        Fail("the file is cut short");
    }
}

void MediaStream::OpenDecoder() {
    const AVCodec* codec = avcodec_find_decoder(m_stream->codecpar->codec_id);
    if (!codec) {
        Fail("no decoder knows its format");
    }
    m_decoder.reset(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(m_decoder.get(), m_stream->codecpar));
    m_decoder->pkt_timebase = m_stream->time_base;
    Check(avcodec_open2(m_decoder.get(), codec, nullptr));
}

void MediaStream::FeedDecoder() {
    int result = 0;
    do {
        av_packet_unref(m_packet.get());
        result = av_read_frame(m_format.get(), m_packet.get());
    } while (result >= 0 && m_packet->stream_index != m_stream->index);

    if (result == AVERROR_EOF) {
        Check(avcodec_send_packet(m_decoder.get(), nullptr));
        return;
    }
    Check(result);
    if (m_packet->flags & AV_PKT_FLAG_CORRUPT) {
        Fail("the file is damaged or cut short");
    }
    Check(avcodec_send_packet(m_decoder.get(), m_packet.get()));
}

}  // namespace Engine
