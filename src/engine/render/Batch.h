#pragma once

#include <optional>
#include <vector>

#include "engine/render/Fingerprint.h"
#include "engine/render/gl/DrawCall.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {

/// Triangles that share a state and go to the device together. It works out what they cover, so
/// that blending, filtering, clearing and empty regions can be skipped. Private to DrawContext.
class Batch {
public:
    /// Where a batch is drawn.
    struct Destination {
        RenderTexture& Target;
        PixelRect Clip;
        int MaskDepth = 0;
        MaskStep Step = MaskStep::Test;
        /// Pixels that a later draw of the pass overwrites whatever is beneath, which this one may leave out.
        PixelRect Hidden{};
        /// For a draw that blurs what lies beneath it: the blur kept from the pass before, and where the pass is being
        /// drawn again, all that changed since; none for everywhere.
        Blur::Kept* Backdrop = nullptr;
        std::optional<PixelRect> Redrawn{};
    };

    /// The state has a material. Throws when its shader does not compile.
    Batch(const DrawState& state, const PixelRect& viewport);

    const DrawState& State() const { return m_state; }
    bool IsEmpty() const { return m_indices.empty(); }

    void AddQuads(std::span<const Vertex> vertices, const Mat4& toClip);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toClip);
    void Draw(const Destination& destination) const;

    /// The pixels that the triangles may touch.
    const PixelRect& Bounds() const { return m_bounds; }
    /// The pixels that drawing there is sure to overwrite, whatever was beneath them.
    PixelRect Hides(const Destination& destination) const;
    /// Where it hides nothing, the pixels that it overwrites all the same, blending only texels of full alpha in full
    /// alpha, as the inside of a panel with soft edges: in rectangles, which may overlap.
    std::vector<PixelRect> Overwrites(const Destination& destination) const;
    /// Adds all that the drawing depends on, other than what the target holds before it and what the next draw
    /// hides. False when that cannot be known beforehand, as for a shader that moves with time.
    bool AddTo(Fingerprint& print, const Destination& destination) const;
    /// While the batch is one upright quad of a shader that reads its textures in place: the print of all that
    /// `AddTo` adds but the versions of those textures, and where their texels land.
    std::optional<GpuTexture::LastPass::Work::Window> WindowOf(const Destination& destination) const;
    /// Above 0, the drawing reads the target blurred by this many pixels, as a blurred backdrop does.
    float BackdropRadius() const;
    /// Whether what it draws over opaque pixels stays opaque.
    bool KeepsOpacity() const;

private:
    struct TexelMap {
        Vec2 Origin;
        Vec2 PixelsPerTexel;
    };

    bool AddTo(Fingerprint& print, const Destination& destination, std::span<const Texture* const> apartFrom) const;
    std::span<const ClipVertex> Append(std::span<const Vertex> vertices, const Mat4& toClip);
    void MeasureQuad(std::span<const ClipVertex> corners);
    PixelRect BoundsOf(std::span<const ClipVertex> vertices) const;
    /// The pixels where a quad shows only texels from within `texels`; none unless it is upright and flat in view.
    PixelRect OpaqueIn(std::span<const ClipVertex> quad, const PixelRect& texels) const;
    Vec2 ToPixels(const ClipVertex& vertex) const;
    void BlurBackdrop(DrawCall call, const Destination& destination) const;
    bool IsPlainCopy(const DrawCall& call) const;
    /// Whether it is drawn whole by the default shader, which writes every pixel that it covers.
    bool IsPlain() const;
    /// Whether every pixel drawn comes out opaque.
    bool IsOpaque() const;
    /// Opaque batches need no blending.
    BlendMode Blending() const;
    /// Draws within the call's scissor, leaving out what is hidden.
    void DrawPart(DrawCall call, GpuTexture& target, bool isOpaque, const PixelRect& hidden) const;

    DrawState m_state;
    const Shader* m_shader;
    const Texture* m_mainTexture;
    PixelRect m_viewport;
    std::vector<ClipVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    PixelRect m_bounds;
    bool m_hasFullAlpha = true;  ///< In every vertex.
    bool m_isWhite = true;       ///< Every vertex is opaque white.
    bool m_isPixelAligned = true;
    bool m_isQuads = true;  ///< Each four vertices make a quad, which no triangles were added to.
    IVec2 m_texelShift{0};  ///< From a texel of the main texture to its pixel, while the batch is one aligned quad.
    bool m_coversViewport = false;
    /// While the batch is one upright quad: the whole pixels inside it, and where its main texture's texels land.
    PixelRect m_inside;
    std::optional<TexelMap> m_texelMap;
    /// While the batch is one quad showing a sparse layer: the pieces of it that show something.
    std::vector<PixelRect> m_parts;
};

}  // namespace Engine
