#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// An RGBA8 texture that cameras and blits draw into. It starts transparent.
///
/// Device memory is taken on first use, and a stencil buffer when a mask is first drawn into it.
/// There is no depth buffer, because everything is drawn back to front. There is no "active"
/// target either: each operation names the texture it works on.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(int width = 1, int height = 1);

    /// A pooled texture with undefined contents. It returns to the pool when let go, and leaves the pool when no one
    /// takes it again for a few frames.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }

    void Clear(Color color = Color(0, 0, 0, 0));
    /// Gives the device memory back. The texture stays usable and is transparent again.
    void Release();
    /// A new texture with the same size, filter and pixels.
    std::shared_ptr<RenderTexture> Clone() const;
    /// Exchanges pixels with a texture of the same size, without copying them.
    void SwapPixels(RenderTexture& other) { m_gpu.swap(other.m_gpu); }

    /// Waits for all drawing so far and returns the pixels; the area is clipped to the texture.
    Picture Read(const PixelRect& area) const;
    Picture Read() const { return Read(Area()); }
    /// The same into a picture from its pixel `at`, where the area must fit, as rows read into a copy kept for them.
    void Read(const PixelRect& area, Picture& into, IVec2 at) const;

    bool IsOpaque() const override;
    PixelRect UsedArea() const override;
    std::span<const PixelRect> UsedParts() const override;
    GpuTexture& Gpu() const override;
    bool SendToDevice(std::int64_t mostPixels = ALL_PIXELS) const override;

    void OnLoaded() override;
    static void Reflect(TypeBuilder<RenderTexture>& type);

private:
    void RequireValidSize() const;

    int m_width;
    int m_height;
};

}  // namespace Engine
