#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/Picture.h"
#include "engine/render/Vertex.h"

namespace Engine {

class Camera;
class Material;
class PropertyBlock;
class RenderTexture;
class Texture;

/// What triangles are drawn with. Everything named here must live until the pass ends.
struct DrawState {
    const Texture* MainTexture = nullptr;      ///< None: the material's "_MainTex", or white.
    const Material* Surface = nullptr;         ///< None: Material::Default().
    const PropertyBlock* Overrides = nullptr;  ///< These win over the texture and the material.

    bool operator==(const DrawState&) const = default;
};

/// One pass of drawing into a target, back to front.
///
/// Consecutive draws with the same state become one batch, so submit quads one by one as they
/// come. Quads with alpha 0 are skipped, and opaque ones are drawn without blending. A batch waits for the next
/// before it is drawn, so that it leaves out what a single opaque quad right after it covers.
///
/// A camera's pass reaches the device when it ends. When it would draw just what it drew into its texture (or the
/// screen) last time, from the same inputs, over a texture that nothing has touched since, it is left out: a room that
/// stands still under the notebook is not drawn again every frame, nor a screen on which nothing moves.
class DrawContext {
public:
    /// A pass over `viewport` of the target. It is finished when the context is destroyed.
    DrawContext(RenderTexture& target, const PixelRect& viewport, const Mat4& worldToClip,
                const Camera* camera = nullptr);
    /// A pass over the whole target in which one unit is one pixel.
    explicit DrawContext(RenderTexture& target);
    ~DrawContext();

    /// None in the overlay and in other passes without a camera.
    const Camera* GetCamera() const { return m_camera; }

    /// Fills the viewport, whatever the clip and the masks.
    void Clear(Color color);

    /// Every four vertices are a quad: bottom left, top left, top right, bottom right.
    void DrawQuads(std::span<const Vertex> vertices, const DrawState& state, const Mat4& toWorld = Mat4(1));
    /// Every three indices are a triangle. Both sides are drawn.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const DrawState& state,
                       const Mat4& toWorld = Mat4(1));

    /// Until the matching pop, draws only inside the rectangle's upright bounds on the target.
    /// Clips nest and are nearly free. A rotated rectangle needs a mask.
    void PushClip(const Rect& rect, const Mat4& toWorld = Mat4(1));
    void PopClip();

    /// Until the matching pop, draws only where these quads' texture is at least half opaque
    /// (all of them without a texture). The quads themselves are not shown. Masks nest.
    void PushMask(std::span<const Vertex> quads, const Texture* texture, const Mat4& toWorld = Mat4(1));
    void PopMask();
    /// Pops every clip and mask.
    void Reset();

    /// Sends what is batched to the device, and the rest of the pass as it comes. Needed only before changing a
    /// texture or material that was already used in this pass.
    void Flush();

private:
    struct Pass;

    std::unique_ptr<Pass> m_pass;
    const Camera* m_camera;
};

}  // namespace Engine
