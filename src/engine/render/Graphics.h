#pragma once

namespace Engine {

struct PixelRect;
class Material;
class RenderTexture;
class Texture;

/// Drawing outside the cameras. It happens at once, also in frames that are not drawn.
namespace Graphics {

/// Replaces the whole target with the source, scaled with the source's filter.
void Blit(const Texture& source, RenderTexture& target);
/// The same through a material, which gets the source as "_MainTex". What the shader returns
/// replaces the target's pixels, whatever its blend mode.
void Blit(const Texture& source, RenderTexture& target, const Material& material);
/// The same within an area of the target only, whose pixels come out as the whole blit would give them. The source
/// is another texture.
void Blit(const Texture& source, RenderTexture& target, const Material& material, const PixelRect& area);

/// Waits until the device has drawn everything. Only measurements need this.
void Finish();

}  // namespace Graphics
}  // namespace Engine
