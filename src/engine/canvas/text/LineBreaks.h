#pragma once

/// Where a line of English, Chinese or Japanese text may end.
namespace Engine::LineBreaks {

/// Whether the character leaves no ink, and so may hang past the end of a line.
bool IsBlank(char32_t code);

/// Whether a line may end between the two characters.
bool IsAllowedBetween(char32_t before, char32_t after);

}  // namespace Engine::LineBreaks
