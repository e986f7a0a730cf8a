#pragma once

#include <memory>

namespace Engine {

class RenderTexture;
class Texture;

/// Gaussian blurs that work at a quarter of the size or less, which software drawing can afford.
namespace Blur {

/// A texture that is only shrunk and stretched again looks blurred by about this many pixels.
constexpr float SMALLEST_RADIUS = 4;

/// A small temporary texture that shows the source blurred by `radius` of its pixels.
std::shared_ptr<RenderTexture> Reduced(const Texture& source, float radius);
/// How much of that texture to mix with the sharp one, so that a small radius is a small blur.
float Share(float radius);
/// Blurs a texture in place, at its own size, by `radius` pixels (4 at most look smooth).
void Soften(RenderTexture& texture, float radius);

}  // namespace Blur
}  // namespace Engine
