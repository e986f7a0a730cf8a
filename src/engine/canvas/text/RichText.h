#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// One character and the look that the tags around it give it.
struct StyledCharacter {
    static constexpr int NO_LINK = -1;

    char32_t code = 0;
    float sizeScale = 1.0f;        ///< Relative to the text's font size, so that best fit scales tags too.
    std::optional<Color> color{};  ///< None takes the text's own colour.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int link = NO_LINK;  ///< Index into RichText::links.
};

/// A text with its tags taken out and applied to its characters.
struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;

    /// Reads `b`, `i`, `u`, `color=`, `size=` and `link=` tags. Anything else in angle brackets, and a
    /// closing tag that closes nothing, is ordinary text.
    static RichText Parse(std::string_view source, float fontSize);

    /// Takes every character as it stands.
    static RichText Plain(std::string_view source);
};

}  // namespace Engine
