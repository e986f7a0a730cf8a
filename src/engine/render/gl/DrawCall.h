#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/Shader.h"

namespace Engine {

class GlProgram;
class GpuTexture;

/// A vertex as the device takes it, in clip space.
struct ClipVertex {
    Vec4 Position;
    Vec2 Uv;
    Color32 Tint;
    Vec2 Uv2;
    Vec2 Uv3;
};

/// What a draw does to the stencil buffer, which counts the masks that cover each pixel.
enum class MaskStep { Test, Enter, Leave };

/// One draw on the device. It sets all the state that it needs, so draws can nest freely.
struct DrawCall {
    std::span<const ClipVertex> Vertices;
    std::span<const std::uint32_t> Indices;
    const GlProgram* Program = nullptr;
    DrawState State;                        ///< With a material.
    const PropertyBlock* Extras = nullptr;  ///< Inputs that the engine worked out for this draw.
    BlendMode Blend = BlendMode::Replace;
    /// Above 0, the draw fades from the target to its own result by this share, whatever `Blend`.
    float CrossFade = 0;
    /// Texels fall exactly on pixels, so the main texture needs no filtering.
    bool IsPixelAligned = false;
    PixelRect Viewport;
    PixelRect Scissor;
    int MaskDepth = 0;
    MaskStep Step = MaskStep::Test;

    /// A quad over the whole target that replaces its pixels.
    static DrawCall Covering(const PixelRect& target, const GlProgram& program, const DrawState& state);

    void Execute(GpuTexture& target) const;
};

/// A property's value for a draw: the override, or else the material's.
Vec4 ResolveVector(const DrawState& state, std::string_view name);
/// Likewise; white when nothing supplies the texture.
const Texture& ResolveTexture(const DrawState& state, std::string_view name);

}  // namespace Engine
