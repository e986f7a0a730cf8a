#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/EnumInfo.h"
#include "engine/render/Picture.h"

namespace Engine {

class GpuTexture;
template <class T>
class TypeBuilder;

enum class FilterMode { Point, Bilinear };
REFLECT_ENUM(FilterMode, Point, Bilinear)

enum class WrapMode { Clamp, Repeat };
REFLECT_ENUM(WrapMode, Clamp, Repeat)

/// Anything that a shader can sample. Texture coordinates start at the bottom left.
///
/// Shaders always see premultiplied alpha, and code always sees straight alpha: the engine converts
/// on upload and on read-back. So a fully transparent pixel is read back as (0, 0, 0, 0).
class Texture : public Asset {
public:
    ~Texture() override;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Vec2 Size() const { return Vec2(Width(), Height()); }
    PixelRect Area() const { return {0, 0, Width(), Height()}; }

    FilterMode Filter() const { return m_filter; }
    void SetFilter(FilterMode filter) { m_filter = filter; }
    WrapMode Wrap() const { return m_wrap; }
    void SetWrap(WrapMode wrap) { m_wrap = wrap; }

    /// Whether every pixel is known to have full alpha, which lets a draw skip blending.
    virtual bool IsOpaque() const = 0;
    /// Outside this rectangle every pixel is known to be transparent, and need not be drawn.
    virtual PixelRect UsedArea() const { return Area(); }
    /// Rectangles within the used area that hold all that is not transparent; none when only the area is known.
    virtual std::span<const PixelRect> UsedParts() const { return {}; }
    /// Rectangles whose pixels all have full alpha, as the inside of a panel with soft edges: the largest found through
    /// the middle, not all there are. The whole area when the texture is opaque; empty ones when nothing is known.
    virtual std::array<PixelRect, 2> OpaqueParts() const;
    /// The up-to-date copy on the graphics device. For the renderer's own use.
    virtual GpuTexture& Gpu() const = 0;
    /// Brings the copy on the device up to date now rather than at the next draw that shows it, waiting for a
    /// picture that is still decoding: at most `mostPixels` of it, in whole rows and at least one, so that a large
    /// picture sent ahead goes up a band a frame. False when it was up to date already.
    virtual bool SendToDevice(std::int64_t mostPixels = ALL_PIXELS) const = 0;
    static constexpr std::int64_t ALL_PIXELS = std::numeric_limits<std::int64_t>::max();

protected:
    Texture();

    mutable std::unique_ptr<GpuTexture> m_gpu;

private:
    FilterMode m_filter = FilterMode::Bilinear;
    WrapMode m_wrap = WrapMode::Clamp;
};

}  // namespace Engine
