#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>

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

using Converter = std::unique_ptr<SwrContext, FreeByAddress<swr_free>>;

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

Converter MakeConverter(const MediaStream& stream, const AVFrame& frame, const SampleBuffer& target) {
    AVChannelLayout from{};
    AVChannelLayout to{};
    av_channel_layout_default(&from, frame.ch_layout.nb_channels);
    av_channel_layout_default(&to, target.Channels);
    SwrContext* context = nullptr;
    stream.Check(swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_FLT, target.SampleRate, &from,
                                     static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
    Converter converter(context);
    stream.Check(swr_init(context));
    return converter;
}

}  // namespace

std::shared_ptr<const SampleBuffer> DecodeSound(const std::filesystem::path& file) {
    MediaStream stream(file, AVMEDIA_TYPE_AUDIO);
    if (!stream.Exists()) {
        return nullptr;
    }
    if (file.extension() == ".ogg" && !IsWholeOggFile(file)) {
        stream.Fail("the file is cut short");
    }
    const AVFrame* frame = stream.NextFrame();
    if (!frame) {
        stream.Fail("its sound track is empty");
    }

    const int sourceChannels = frame->ch_layout.nb_channels;
    const int sourceFormat = frame->format;
    auto sound = std::make_shared<SampleBuffer>();
    sound->SampleRate = frame->sample_rate;
    sound->Channels = std::min(sourceChannels, 2);
    const Converter converter = MakeConverter(stream, *frame, *sound);
    // Room for the stated length and a second more, so that a long sound is not copied at each doubling while it
    // grows: a minute of ambience would otherwise hold three times its size at once. A damaged file may state any
    // length, so a longer one grows as it comes.
    const double statedSeconds = static_cast<double>(stream.Info().duration) * av_q2d(stream.Info().time_base);
    if (statedSeconds > 0 && statedSeconds < MAX_RESERVED_SECONDS) {
        sound->Samples.reserve(static_cast<std::size_t>(std::ceil(statedSeconds + 1) * sound->SampleRate) *
                               sound->Channels);
    }

    for (; frame; frame = stream.NextFrame()) {
        if (frame->ch_layout.nb_channels != sourceChannels || frame->format != sourceFormat) {
            stream.Fail("its sound changes format half way");
        }
        const std::size_t filled = sound->Samples.size();
        sound->Samples.resize(filled + static_cast<std::size_t>(frame->nb_samples * sound->Channels));
        auto* output = reinterpret_cast<std::uint8_t*>(sound->Samples.data() + filled);
        stream.Check(swr_convert(converter.get(), &output, frame->nb_samples,
                                 const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples));
    }
    if (sound->Seconds() < statedSeconds - LENGTH_TOLERANCE) {
        stream.Fail("the file is cut short");
    }
    if (sound->Samples.capacity() - sound->Samples.size() > sound->Samples.size() / SPARE_SHARE_KEPT) {
        sound->Samples.shrink_to_fit();
    }
    return sound;
}

}  // namespace Engine
