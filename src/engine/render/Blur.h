#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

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
/// The same from one texture into another of its size, across into `halfway` and then down: whole, or, where all
/// three are as the last such blur left them, only where a change of `from` within `changed` reaches.
void SoftenInto(const Texture& from, RenderTexture& halfway, RenderTexture& to, float radius,
                const std::optional<PixelRect>& changed = std::nullopt);
/// Where `SoftenInto` carries a change within `changed`, in a texture of `size`.
PixelRect Softened(const PixelRect& changed, IVec2 size, float radius);
/// The texels of a texture of size `to`, drawn from one of size `from` by shrinking or stretching it, whose taps may
/// read `area`.
PixelRect Reached(const PixelRect& area, IVec2 from, IVec2 to);
/// The pixels of a source of `size` that may look different through its reduced blur when the source changes within
/// `changed`: as far as the blur carries a change, and a little further.
PixelRect Spread(const PixelRect& changed, IVec2 size, float radius);

/// The pixels of a source of `size` that may look different through its reduced blur, stretched over it as a
/// backdrop, when the source changes within `changed`. Far fewer than `Spread` holds, which takes in all that a kept
/// blur must make again.
PixelRect Shown(const PixelRect& changed, IVec2 size, float radius);

/// A reduced blur that is kept from one use to the next, with the stages that make it, so that a source that changed
/// in part is blurred again only around that part. It shows the same pixels as `Reduced`.
class Kept {
public:
    /// The source blurred whole.
    const RenderTexture& Make(const Texture& source, float radius);
    /// The source blurred again once it has changed only within `redrawn`, which must hold the changes grown by their
    /// `Spread`: only the stages' texels that draw on `redrawn` alone are made again. Whole when nothing is kept of a
    /// source of that size blurred by that radius.
    const RenderTexture& Update(const Texture& source, float radius, const PixelRect& redrawn);
    /// Whether it keeps the blur of a source of that size by that radius.
    bool Fits(IVec2 size, float radius) const;
    /// Keeps nothing, as when the source was left unblurred.
    void Forget();

private:
    IVec2 m_size{0};
    float m_radius = 0;
    std::vector<std::shared_ptr<RenderTexture>> m_shrunk;  ///< Smaller and smaller, the last one not yet blurred.
    std::shared_ptr<RenderTexture> m_halfway;              ///< Blurred across only.
    std::shared_ptr<RenderTexture> m_blurred;
};

}  // namespace Blur
}  // namespace Engine
