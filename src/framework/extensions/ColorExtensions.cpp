/*
 * Sets the transparency of sprites and images, and converts colours to and from six hexadecimal
 * digits.
 */
#include "framework/extensions/ColorExtensions.h"

#include "engine/canvas/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvin {

void ExtensionMethods::SetAlpha(SpriteRenderer& renderer, float alpha) { renderer.SetAlpha(alpha); }

void ExtensionMethods::SetAlpha(Image* image, float alpha) {
    if (image) {
        image->SetAlpha(alpha);
    }
}

std::string ExtensionMethods::ToHex(Color color) {
    // Alpha is left out of the text, so it does not survive a round trip through `HexToColor`.
    const glm::ivec4 bytes = color.ToVec4() * 255.f;
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Color ColorHelper::HexToColor(std::string_view hex) {
    constexpr std::size_t DIGITS = 6;
    const std::optional<Color> color = Color::Parse(fmt::format("#{}", hex.substr(0, DIGITS)));
    // The size is tested too, so that a short form such as "FFF" is refused whatever the parse
    // makes of it.
    if (hex.size() < DIGITS || !color) {
        throw std::invalid_argument(fmt::format("\"{}\" is no colour", hex));
    }
    return *color;
}

}  // namespace Orvin
