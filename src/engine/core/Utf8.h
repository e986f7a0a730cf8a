#pragma once

#include <string>
#include <string_view>

/// Between UTF-8 bytes and characters. A byte that is no part of a character reads as U+FFFD.
namespace Engine::Utf8 {

/// Takes the first character off a text that is not empty.
char32_t TakeFirst(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8
