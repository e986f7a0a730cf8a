/*
 * Keeps a size from the start but takes a GPU texture only when one is needed, so an empty m_gpu
 * stands for a wholly transparent picture. Reads, transparent clears and the queries about used
 * areas answer from that rule without creating one. Clear and both reads first let the pipeline
 * catch up, so that postponed drawing lands before the pixels are replaced or handed out.
 * GetTemporary shares textures through a pool that tells by the reference count which are in use.
 */
#include "engine/render/RenderTexture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "engine/core/Reflection.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

/// More than a frame with every effect needs.
constexpr size_t MAX_POOLED_TEXTURES = 24;
/// A free texture that no one has taken for this many frames is let go: the effect that took it has ended, and the
/// device keeps a copy of every texture.
constexpr std::int64_t FRAMES_KEPT_UNUSED = 30;

struct PooledTexture {
    std::shared_ptr<RenderTexture> Texture;
    std::int64_t LastTaken = 0;
};

/// A texture is free while the pool alone holds it.
struct TemporaryPool {
    std::vector<PooledTexture> Textures;
};

bool IsFree(const PooledTexture& pooled) { return pooled.Texture.use_count() == 1; }

}  // namespace

REGISTER_TYPE(RenderTexture, Texture);

void RenderTexture::Reflect(TypeBuilder<RenderTexture>& type) {
    type.Field("width", &RenderTexture::m_width).Field("height", &RenderTexture::m_height);
}

RenderTexture::RenderTexture(int width, int height) : m_width(width), m_height(height) { RequireValidSize(); }

// Loading can set the reflected width and height after the constructor checked its own values, so
// they are checked again.
void RenderTexture::OnLoaded() { RequireValidSize(); }

void RenderTexture::RequireValidSize() const {
    if (m_width < 1 || m_height < 1) {
        throw std::invalid_argument(fmt::format("A render texture cannot be {}x{}", m_width, m_height));
    }
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& pool = Runtime::Service<TemporaryPool>().Textures;
    const std::int64_t frame = Time::Frame();
    // A free texture last taken in frame 100 survives a call in frame 130 and goes in frame 131.
    // The count runs from when it was handed out, not from when it was let go.
    std::erase_if(pool, [frame](const PooledTexture& pooled) {
        return IsFree(pooled) && frame - pooled.LastTaken > FRAMES_KEPT_UNUSED;
    });
    for (PooledTexture& pooled : pool) {
        const auto& texture = pooled.Texture;
        if (IsFree(pooled) && texture->Width() == width && texture->Height() == height) {
            // The last user may have changed the filter and wrap, so they are reset; the pixels
            // are left as they were.
            texture->SetFilter(FilterMode::Bilinear);
            texture->SetWrap(WrapMode::Clamp);
            pooled.LastTaken = frame;
            return texture;
        }
    }
    // The limit is soft: free textures, none of which fitted, are dropped, but if all are in use
    // the pool grows past it.
    if (pool.size() >= MAX_POOLED_TEXTURES) {
        std::erase_if(pool, IsFree);
    }
    // The returned copy is a second reference, which marks the texture as taken.
    return pool.emplace_back(std::make_shared<RenderTexture>(width, height), frame).Texture;
}

void RenderTexture::Clear(Color color) {
    RenderPipeline::Get().CatchUp(*this);
    if (m_gpu || color.a > 0) {
        Gpu().Clear(color);
    }
}

void RenderTexture::Release() { m_gpu.reset(); }

std::shared_ptr<RenderTexture> RenderTexture::Clone() const {
    auto copy = std::make_shared<RenderTexture>(m_width, m_height);
    copy->SetFilter(Filter());
    copy->SetWrap(Wrap());
    Graphics::Blit(*this, *copy);
    return copy;
}

Picture RenderTexture::Read(const PixelRect& area) const {
    RenderPipeline::Get().CatchUp(*this);
    const PixelRect inside = area.Intersection(Area());
    // This has to follow the catch-up, since the drawing done there can enlarge the used area.
    if (inside.Intersection(UsedArea()).IsEmpty()) {
        return Picture(inside.Width, inside.Height);
    }
    return Gpu().ReadStraight(inside);
}

void RenderTexture::Read(const PixelRect& area, Picture& into, IVec2 at) const {
    RenderPipeline::Get().CatchUp(*this);
    if (area.Intersection(UsedArea()).IsEmpty()) {
        for (int row = 0; row < area.Height; ++row) {
            // The target picture may hold other pixels, so an area without content must still be
            // written as transparent.
            std::fill_n(&into.At(at.x, at.y + row), area.Width, Color32(0, 0, 0, 0));
        }
        return;
    }
    Gpu().ReadStraight(area, into, at);
}

bool RenderTexture::IsOpaque() const { return m_gpu && m_gpu->IsOpaque(); }

PixelRect RenderTexture::UsedArea() const { return m_gpu ? m_gpu->UsedArea() : PixelRect{}; }

std::span<const PixelRect> RenderTexture::UsedParts() const {
    return m_gpu ? m_gpu->UsedParts() : std::span<const PixelRect>{};
}

GpuTexture& RenderTexture::Gpu() const {
    if (!m_gpu) {
        m_gpu = std::make_unique<GpuTexture>(m_width, m_height);
    }
    return *m_gpu;
}

bool RenderTexture::SendToDevice(std::int64_t /*mostPixels*/) const {
    // Noted before Gpu() creates the texture, so only the call that created it reports true.
    const bool isDue = !m_gpu;
    Gpu();
    return isDue;
}

}  // namespace Engine
