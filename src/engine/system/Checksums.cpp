#include "engine/system/Checksums.h"

#include <fmt/format.h>
#include <zlib.h>

#include <array>

extern "C" {
#include <libavutil/md5.h>
}

namespace Engine {

std::string Md5Hex(std::string_view bytes) {
    std::array<std::uint8_t, 16> digest{};
    av_md5_sum(digest.data(), reinterpret_cast<const std::uint8_t*>(bytes.empty() ? "" : bytes.data()), bytes.size());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous) {
    if (bytes.empty()) {
        return previous;  // zlib takes a null buffer as a request for the initial value.
    }
    return static_cast<std::uint32_t>(crc32_z(previous, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace Engine
