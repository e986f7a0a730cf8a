/*
 * Packs and unpacks gzip data in memory with zlib. Compress and Decompress each prepare a stream
 * and hand it to Pump, which runs the matching zlib step through a small buffer until the stream
 * ends, and releases it whether that succeeds or throws. Decompress also bounds what it reserves
 * and what it returns.
 */
#include "engine/system/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine::Gzip {
namespace {

constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;  ///< The 16 asks zlib for a gzip header and trailer.
constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t BUFFER_SIZE = 4096;
constexpr std::size_t LIKELY_MAX_RATIO = 16;

/// The unpacked size that a stream claims in its last four bytes. Only good as a hint.
std::size_t ClaimedSize(std::string_view gzip) {
    std::uint32_t size = 0;
    if (gzip.size() >= sizeof(size)) {
        // The trailer field is little-endian and is copied as the machine's own integer. Input
        // under 4 bytes claims 0.
        std::memcpy(&size, gzip.data() + gzip.size() - sizeof(size), sizeof(size));
    }
    return size;
}

/// Feeds the whole input to a prepared stream, and ends the stream.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*end)(z_streamp),
                 int flush, std::size_t likelySize, std::size_t maxSize) {
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    output.reserve(likelySize);
    std::array<char, BUFFER_SIZE> buffer;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = BUFFER_SIZE;
        status = step(&stream, flush);
        // Checked before the append, so the output never outgrows the limit: with a maxSize of
        // 10000, full rounds reach 4096 and 8192, and the third, at 12288, throws.
        if (stream.total_out > maxSize) {
            throw std::runtime_error("Bad gzip stream: it holds too much");
        }
        output.append(buffer.data(), BUFFER_SIZE - stream.avail_out);
    }
    // Input that is cut short leaves inflate with nothing to read; it then answers Z_BUF_ERROR,
    // which ends the loop.
    if (status != Z_STREAM_END) {
        throw std::runtime_error(std::string("Bad gzip stream: ") + (stream.msg ? stream.msg : "it ends too early"));
    }
    return output;
}

}  // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    return Pump(stream, bytes, deflate, deflateEnd, Z_FINISH, 0, std::string::npos);
}

std::string Decompress(std::string_view gzip, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) {
        throw std::bad_alloc();
    }
    // The claim may be false, so it is capped: 100 bytes that claim 1 GB reserve 1600.
    const std::size_t likelySize = std::min({ClaimedSize(gzip), gzip.size() * LIKELY_MAX_RATIO, maxSize});
    return Pump(stream, gzip, inflate, inflateEnd, Z_NO_FLUSH, likelySize, maxSize);
}

}  // namespace Engine::Gzip
