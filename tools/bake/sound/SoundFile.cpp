/*
 * Converts sound to interleaved 16-bit PCM, which SaveWav wraps in RIFF chunks itself and SaveFlac
 * streams to an Encoder.
 */
#include "bake/sound/SoundFile.h"

#include <cmath>

#include "bake/Encoder.h"
#include "bake/FileIo.h"

namespace Bake {

namespace {

constexpr int CHANNELS = 2;
constexpr int SAMPLE_BYTES = 2;
constexpr int FORMAT_PCM = 1;

// Lowest byte first: 44100 is AC44 in hex, and becomes 44 AC 00 00 in four bytes.
std::string LittleEndian(int64_t value, int byteCount) {
    std::string bytes;
    for (int index = 0; index < byteCount; ++index) {
        bytes += static_cast<char>(value >> (8 * index));
    }
    return bytes;
}

// The length counts the body alone, without tag or length field. Bodies here are even, so RIFF's
// padding byte is never due.
std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + LittleEndian(std::ssize(body), 4) + body;
}

// Samples must lie within -1 to 1, or they wrap round. 0.5 becomes 16384.
std::string Pcm(const Sound& sound) {
    std::string bytes;
    for (const StereoSample& sample : sound) {
        bytes += LittleEndian(std::lround(sample.left * INT16_MAX), SAMPLE_BYTES);
        bytes += LittleEndian(std::lround(sample.right * INT16_MAX), SAMPLE_BYTES);
    }
    return bytes;
}

}  // namespace

void SaveWav(const Sound& sound, const std::filesystem::path& file) {
    constexpr int FRAME_BYTES = CHANNELS * SAMPLE_BYTES;
    const std::string format = LittleEndian(FORMAT_PCM, 2) + LittleEndian(CHANNELS, 2) + LittleEndian(SAMPLE_RATE, 4) +
                               LittleEndian(SAMPLE_RATE * FRAME_BYTES, 4) + LittleEndian(FRAME_BYTES, 2) +
                               LittleEndian(8 * SAMPLE_BYTES, 2);
    WriteFile(file, Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", Pcm(sound))));
}

void SaveFlac(const Sound& sound, const std::filesystem::path& file) {
    const std::string samples = Pcm(sound);
    // Raw samples carry no header, so the arguments state their format, rate and channels.
    Encoder encoder({"-f", "s16le", "-ar", std::to_string(SAMPLE_RATE), "-ac", std::to_string(CHANNELS), "-i", "-",
                     "file:" + file.string()});
    encoder.Write(std::as_bytes(std::span(samples)));
    encoder.Finish();
}

}  // namespace Bake
