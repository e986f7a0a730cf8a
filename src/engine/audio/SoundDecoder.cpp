#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/audio/MediaStream.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace Engine {
namespace {

/// Seconds by which an encoder's padding may make the stated length differ from the decoded one.
constexpr double LENGTH_TOLERANCE = 0.05;
/// A sound stated to be longer is not given room for all of it in advance.
constexpr double MAX_RESERVED_SECONDS = 600;
/// Room left past the end is kept, rather than the whole sound copied, while it is at most this fraction of it.
constexpr std::size_t SPARE_SHARE_KEPT = 16;  // A sixteenth.

/// Whether bytes are exactly one Ogg page, the one that closes its stream.
bool IsClosingOggPage(std::string_view page) {
    constexpr std::size_t FLAGS_OFFSET = 5;
    constexpr std::size_t HEADER_SIZE = 27;  // Its last byte counts the segment sizes that follow.
    constexpr int END_OF_STREAM = 0x04;
    if (page.size() < HEADER_SIZE || !(page[FLAGS_OFFSET] & END_OF_STREAM)) {
        return false;
    }
    const std::size_t segmentCount = static_cast<unsigned char>(page[HEADER_SIZE - 1]);
    std::size_t size = HEADER_SIZE + segmentCount;
    for (const char segmentSize : page.substr(HEADER_SIZE, segmentCount)) {
        size += static_cast<unsigned char>(segmentSize);
    }
    return size == page.size();
}

/// An Ogg file states no length, so FFmpeg takes one that is cut short for a shorter sound.
bool IsWholeOggFile(const std::filesystem::path& file) {
    constexpr std::uintmax_t MAX_PAGE_SIZE = 65307;
    std::string tail(std::min(std::filesystem::file_size(file), MAX_PAGE_SIZE), '\0');
    std::ifstream input(file, std::ios::binary);
    input.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));

    for (std::size_t start = tail.find("OggS"); start != tail.npos; start = tail.find("OggS", start + 1)) {
        if (IsClosingOggPage(std::string_view(tail).substr(start))) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SoundDecoder::FreeConverter::operator()(SwrContext* converter) const { swr_free(&converter); }

SoundDecoder::SoundDecoder(const std::filesystem::path& file)
    : m_stream(std::make_unique<MediaStream>(file, AVMEDIA_TYPE_AUDIO)) {
    if (!m_stream->Exists()) {
        return;
    }
    if (file.extension() == ".ogg" && !IsWholeOggFile(file)) {
        m_stream->Fail("the file is cut short");
    }
    m_frame = m_stream->NextFrame();
    if (!m_frame) {
        m_stream->Fail("its sound track is empty");
    }
    m_sourceChannels = m_frame->ch_layout.nb_channels;
    m_sourceFormat = m_frame->format;
    m_channels = std::min(m_sourceChannels, 2);
    // 16-bit samples are kept as they are, which is exact while no channels are mixed together.
    const bool isShort = m_sourceFormat == AV_SAMPLE_FMT_S16 || m_sourceFormat == AV_SAMPLE_FMT_S16P;
    m_isShort = isShort && m_sourceChannels == m_channels;

    AVChannelLayout from{};
    AVChannelLayout to{};
    av_channel_layout_default(&from, m_sourceChannels);
    av_channel_layout_default(&to, m_channels);
    SwrContext* converter = nullptr;
    m_stream->Check(swr_alloc_set_opts2(&converter, &to, m_isShort ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLT,
                                        m_frame->sample_rate, &from, static_cast<AVSampleFormat>(m_sourceFormat),
                                        m_frame->sample_rate, 0, nullptr));
    m_converter.reset(converter);
    m_stream->Check(swr_init(converter));
    m_statedSeconds = static_cast<double>(m_stream->Info().duration) * av_q2d(m_stream->Info().time_base);
    m_sampleRate = m_frame->sample_rate;
}

SoundDecoder::~SoundDecoder() = default;

SampleBuffer SoundDecoder::Start(bool isWhole) const {
    SampleBuffer sound{m_sampleRate, m_channels, {}};
    // Room for the stated length and a second more, so that a long sound is not copied at each doubling while it
    // grows: a minute of ambience would otherwise hold three times its size at once. A damaged file may state any
    // length, so a longer one grows as it comes.
    if (isWhole && m_statedSeconds > 0 && m_statedSeconds < MAX_RESERVED_SECONDS) {
        const auto room = static_cast<std::size_t>(std::ceil(m_statedSeconds + 1) * m_sampleRate) * m_channels;
        m_isShort ? sound.ShortSamples.reserve(room) : sound.Samples.reserve(room);
    }
    return sound;
}

namespace {

/// Appends a decoded frame's samples to those of its kind.
template <class Sample>
void Append(std::vector<Sample>& samples, const AVFrame& frame, int channels, SwrContext* converter,
            const MediaStream& stream) {
    const std::size_t filled = samples.size();
    samples.resize(filled + static_cast<std::size_t>(frame.nb_samples * channels));
    auto* output = reinterpret_cast<std::uint8_t*>(samples.data() + filled);
    stream.Check(swr_convert(converter, &output, frame.nb_samples,
                             const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples));
}

template <class Sample>
void GiveBackSpareRoom(std::vector<Sample>& samples) {
    if (samples.capacity() - samples.size() > samples.size() / SPARE_SHARE_KEPT) {
        samples.shrink_to_fit();
    }
}

}  // namespace

bool SoundDecoder::Decode(SampleBuffer& sound, std::int64_t frameCount) {
    for (; m_frame && sound.FrameCount() < frameCount; m_frame = m_stream->NextFrame()) {
        if (m_frame->ch_layout.nb_channels != m_sourceChannels || m_frame->format != m_sourceFormat) {
            m_stream->Fail("its sound changes format half way");
        }
        if (m_isShort) {
            Append(sound.ShortSamples, *m_frame, m_channels, m_converter.get(), *m_stream);
        } else {
            Append(sound.Samples, *m_frame, m_channels, m_converter.get(), *m_stream);
        }
    }
    if (m_frame) {
        return true;
    }
    if (sound.Seconds() < m_statedSeconds - LENGTH_TOLERANCE) {
        m_stream->Fail("the file is cut short");
    }
    GiveBackSpareRoom(sound.Samples);
    GiveBackSpareRoom(sound.ShortSamples);
    return false;
}

std::shared_ptr<const SampleBuffer> DecodeSound(const std::filesystem::path& file) {
    SoundDecoder decoder(file);
    if (!decoder.Exists()) {
        return nullptr;
    }
    auto sound = std::make_shared<SampleBuffer>(decoder.Start(true));
    decoder.Decode(*sound, std::numeric_limits<std::int64_t>::max());
    return sound;
}

}  // namespace Engine
