#pragma once

#include <string>
#include <string_view>

/// Standard Base64: the alphabet A-Z a-z 0-9 + /, padded with "=", without line breaks.
namespace Engine::Base64 {

std::string Encode(std::string_view bytes);

/// Throws std::invalid_argument when the text is not Base64.
std::string Decode(std::string_view text);

}  // namespace Engine::Base64
