#pragma once

#include <vector>

#include "engine/render/gl/DrawCall.h"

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
    };

    /// The state has a material. Throws when its shader does not compile.
    Batch(const DrawState& state, const PixelRect& viewport);

    const DrawState& State() const { return m_state; }

    void AddQuads(std::span<const Vertex> vertices, const Mat4& toClip);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toClip);
    void Draw(const Destination& destination) const;

    /// The pixels that the triangles may touch.
    const PixelRect& Bounds() const { return m_bounds; }

private:
    std::span<const ClipVertex> Append(std::span<const Vertex> vertices, const Mat4& toClip);
    void MeasureQuad(std::span<const ClipVertex> corners);
    PixelRect BoundsOf(std::span<const ClipVertex> vertices) const;
    Vec2 ToPixels(const ClipVertex& vertex) const;
    void BlurBackdrop(DrawCall call, RenderTexture& target) const;
    bool IsPlainCopy(const DrawCall& call) const;
    /// Draws within the call's scissor.
    void DrawPart(const DrawCall& call, GpuTexture& target, bool isOpaque) const;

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
    IVec2 m_texelShift{0};  ///< From a texel of the main texture to its pixel, while the batch is one aligned quad.
    bool m_coversViewport = false;
    /// While the batch is one quad showing a sparse layer: the pieces of it that show something.
    std::vector<PixelRect> m_parts;
};

}  // namespace Engine
