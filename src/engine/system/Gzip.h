#pragma once

#include <string>
#include <string_view>

/// Gzip streams (RFC 1952) of one member, held in memory.
namespace Engine::Gzip {

/// The same bytes always give the same stream: it carries no name and no date.
std::string Compress(std::string_view bytes);

/// Throws std::runtime_error when the stream is not gzip, is cut short or fails its checksum.
std::string Decompress(std::string_view gzip);

}  // namespace Engine::Gzip
