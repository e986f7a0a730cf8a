#include "engine/render/DrawContext.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/Batch.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

/// Flattens z, so that nothing is lost to a near or far plane.
Mat4 PixelsToClip(Vec2 size) { return glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / size, 0)); }

}  // namespace

struct DrawContext::Pass {
    /// A mask's shape is kept, because drawing it again is what takes it away.
    struct Mask {
        Batch Shape;
        PixelRect Clip;
    };

    /// A finished batch, held back until the next is known.
    struct Held {
        Batch Shapes;
        PixelRect Clip;
        int MaskDepth = 0;
    };

    Batch& BatchFor(DrawState state) {
        if (state.Surface == nullptr) {
            state.Surface = Material::Default().get();
        }
        if (!Waiting || Waiting->State() != state) {
            Hold();
            Waiting.emplace(state, Viewport);
        }
        return *Waiting;
    }

    /// Ends the waiting batch. The one before it is drawn now, without what the waiting one will overwrite, as an
    /// opaque page hides the backdrop behind it.
    void Hold() {
        if (!Waiting) {
            return;
        }
        Held next{std::move(*Waiting), VisibleArea(), MaskDepth()};
        Waiting.reset();
        if (next.Shapes.IsEmpty()) {
            return;
        }
        const PixelRect hidden = next.Shapes.Hides({Target, next.Clip, next.MaskDepth});
        DrawHeld(hidden);
        Previous.emplace(std::move(next));
    }

    void Flush() {
        Hold();
        DrawHeld({});
    }

    void DrawHeld(const PixelRect& hidden) {
        if (Previous) {
            Previous->Shapes.Draw({Target, Previous->Clip, Previous->MaskDepth, MaskStep::Test, hidden});
            Previous.reset();
        }
    }

    PixelRect VisibleArea() const {
        return Masks.empty() ? Clips.back() : Clips.back().Intersection(Masks.back().Clip);
    }

    int MaskDepth() const { return static_cast<int>(Masks.size()); }

    RenderTexture& Target;
    PixelRect Viewport;
    Mat4 WorldToClip;
    std::vector<PixelRect> Clips;  ///< The first is the viewport, and each lies within the one before.
    std::vector<Mask> Masks{};
    std::optional<Batch> Waiting{};
    std::optional<Held> Previous{};
};

DrawContext::DrawContext(RenderTexture& target, const PixelRect& viewport, const Mat4& worldToClip,
                         const Camera* camera)
    : m_pass(std::make_unique<Pass>(Pass{target, viewport, worldToClip, {viewport.Intersection(target.Area())}})),
      m_camera(camera) {}

DrawContext::DrawContext(RenderTexture& target) : DrawContext(target, target.Area(), PixelsToClip(target.Size())) {}

DrawContext::~DrawContext() {
    Reset();
    Flush();
}

void DrawContext::Clear(Color color) {
    // All that was drawn in this pass lies within the viewport.
    m_pass->Waiting.reset();
    m_pass->Previous.reset();
    const PixelRect& area = m_pass->Clips.front();
    const bool isClearAlready = color.a <= 0 && m_pass->Target.UsedArea().IsEmpty();
    if (!area.IsEmpty() && !isClearAlready) {
        m_pass->Target.Gpu().Clear(color, area);
    }
}

void DrawContext::DrawQuads(std::span<const Vertex> vertices, const DrawState& state, const Mat4& toWorld) {
    m_pass->BatchFor(state).AddQuads(vertices, m_pass->WorldToClip * toWorld);
}

void DrawContext::DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                const DrawState& state, const Mat4& toWorld) {
    m_pass->BatchFor(state).AddTriangles(vertices, indices, m_pass->WorldToClip * toWorld);
}

void DrawContext::PushClip(const Rect& rect, const Mat4& toWorld) {
    m_pass->Hold();
    const PixelRect& viewport = m_pass->Viewport;
    Vec2 low(1);
    Vec2 high(-1);
    for (const Vertex& corner : MakeQuad(rect)) {
        const Vec4 clip = m_pass->WorldToClip * toWorld * Vec4(corner.Position, 1);
        const Vec2 point = clip.w > 0 ? Vec2(clip) / clip.w : Vec2(0);
        low = glm::min(low, glm::clamp(point, -1.0f, 1.0f));
        high = glm::max(high, glm::clamp(point, -1.0f, 1.0f));
    }
    const Vec2 halfSize = Vec2(viewport.Width, viewport.Height) * 0.5f;
    const glm::ivec2 from(glm::round((low + 1.0f) * halfSize));
    const glm::ivec2 to(glm::round((high + 1.0f) * halfSize));
    const PixelRect area{viewport.X + from.x, viewport.Y + from.y, to.x - from.x, to.y - from.y};
    m_pass->Clips.push_back(area.Intersection(m_pass->Clips.back()));
}

void DrawContext::PopClip() {
    m_pass->Hold();
    if (m_pass->Clips.size() > 1) {
        m_pass->Clips.pop_back();
    }
}

void DrawContext::PushMask(std::span<const Vertex> quads, const Texture* texture, const Mat4& toWorld) {
    Flush();
    Batch shape({texture, BuiltinShaders::MaterialOf(BuiltinShaders::MASK).get()}, m_pass->Viewport);
    shape.AddQuads(quads, m_pass->WorldToClip * toWorld);
    const PixelRect clip = m_pass->VisibleArea().Intersection(shape.Bounds());
    shape.Draw({m_pass->Target, clip, m_pass->MaskDepth(), MaskStep::Enter});
    m_pass->Masks.push_back({std::move(shape), clip});
}

void DrawContext::PopMask() {
    Flush();
    if (!m_pass->Masks.empty()) {
        const Pass::Mask& mask = m_pass->Masks.back();
        mask.Shape.Draw({m_pass->Target, mask.Clip, m_pass->MaskDepth(), MaskStep::Leave});
        m_pass->Masks.pop_back();
    }
}

void DrawContext::Reset() {
    while (!m_pass->Masks.empty()) {
        PopMask();
    }
    while (m_pass->Clips.size() > 1) {
        PopClip();
    }
}

void DrawContext::Flush() { m_pass->Flush(); }

}  // namespace Engine
