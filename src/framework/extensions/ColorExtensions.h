#pragma once

#include "framework/Orvin.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Orvin {

/// The toolbox's functions for colours.
namespace ExtensionMethods {

void SetAlpha(SpriteRenderer& renderer, float alpha);
/// Does nothing without an image.
void SetAlpha(Image* image, float alpha);
/// "RRGGBB". Each channel is cut down, not rounded, so 0.5 gives "7F".
std::string ToHex(Color color);

}  // namespace ExtensionMethods

namespace ColorHelper {

/// The opaque colour of "RRGGBB", without a "#". Throws `std::invalid_argument` for anything else.
Color HexToColor(std::string_view hex);

}  // namespace ColorHelper
}  // namespace Orvin
