#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The MD5 digest as 32 lower-case hexadecimal digits. It identifies data; it does not protect it.
std::string Md5Hex(std::string_view bytes);

/// The CRC-32 that gzip and PNG use. Pass an earlier result to go on over more bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous = 0);

}  // namespace Engine
