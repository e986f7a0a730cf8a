#pragma once

#include <string>
#include <string_view>

/// Gzip streams (RFC 1952) of one member, held in memory.
namespace Engine::Gzip {

/// The same bytes always give the same stream: it carries no name and no date.
std::string Compress(std::string_view bytes);

/// Throws std::runtime_error when the stream is not gzip, is cut short, fails its checksum or holds more than
/// `maxSize` bytes: a small stream can unpack to a thousand times its size.
std::string Decompress(std::string_view gzip, std::size_t maxSize = 256 * 1024 * 1024);

}  // namespace Engine::Gzip
