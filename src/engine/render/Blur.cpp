#include "engine/render/Blur.h"

#include <algorithm>
#include <cmath>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine::Blur {
namespace {

constexpr int FIRST_DIVISOR = 4;
/// The reach of the Gaussian shader at a step of one texel. Beyond it, its taps would leave gaps.
constexpr float KERNEL_RADIUS = 4;
/// Where the Gaussian shader's outermost tap lies, in steps.
constexpr float OUTERMOST_TAP = 3.2308f;
/// How far beyond a texel's own place the taps of a shrinking or stretching read, in texels of what they read: a
/// bilinear tap reaches a texel further, and a shrinking one's taps lie off the centre.
constexpr int TAP_REACH = 2;

/// The sizes that a source is shrunk through, the last of which is blurred, and the radius left for that one.
struct Plan {
    std::vector<IVec2> Sizes;
    float Radius = 0;
};

Plan PlanFor(IVec2 size, float radius) {
    Plan plan{{glm::max(size / FIRST_DIVISOR, IVec2(1))}, radius / FIRST_DIVISOR};
    while (plan.Radius > KERNEL_RADIUS && plan.Sizes.back().x > 1) {
        plan.Sizes.push_back(glm::max(plan.Sizes.back() / 2, IVec2(1)));
        plan.Radius /= 2;
    }
    return plan;
}

/// The texels by which the Gaussian of that radius carries a change, each way.
int GaussianReach(float radius) { return static_cast<int>(std::ceil(OUTERMOST_TAP * radius / KERNEL_RADIUS)) + 1; }

PixelRect AreaOf(IVec2 size) { return {0, 0, size.x, size.y}; }

PixelRect Grow(const PixelRect& area, IVec2 by) {
    return {area.X - by.x, area.Y - by.y, area.Width + 2 * by.x, area.Height + 2 * by.y};
}

/// The texels of a texture of size `to` drawn from one of size `from` whose taps read `area` alone, where they are
/// pulled back to the edge of the texture, too.
PixelRect Inward(const PixelRect& area, IVec2 from, IVec2 to) {
    if (area.IsEmpty()) {
        return {};
    }
    const Vec2 scale = Vec2(to) / Vec2(from);
    const auto low = [](int start, float share) {
        return start <= 0 ? 0 : static_cast<int>(std::ceil(float(start + TAP_REACH) * share));
    };
    const auto high = [](int end, int size, int toSize, float share) {
        return end >= size ? toSize : static_cast<int>(std::floor(float(end - TAP_REACH) * share));
    };
    const IVec2 first(low(area.X, scale.x), low(area.Y, scale.y));
    const IVec2 last(high(area.X + area.Width, from.x, to.x, scale.x),
                     high(area.Y + area.Height, from.y, to.y, scale.y));
    return PixelRect{first.x, first.y, last.x - first.x, last.y - first.y}.Intersection(AreaOf(to));
}

/// The texels of the last stage of the plan whose taps, through the stages before, may read `changed` of the source.
PixelRect ShrunkReach(const PixelRect& changed, IVec2 size, const Plan& plan) {
    PixelRect reached = changed;
    IVec2 from = size;
    for (const IVec2 to : plan.Sizes) {
        reached = Reached(reached, from, to);
        from = to;
    }
    return reached;
}

/// Draws `from` into `to` through a shrinking shader, within `area` of `to` or whole.
void ShrinkInto(const Texture& from, RenderTexture& to, bool isFirst, const std::optional<PixelRect>& area) {
    const Material& shrink = *BuiltinShaders::MaterialOf(isFirst ? BuiltinShaders::SHRINK : BuiltinShaders::COPY);
    if (area) {
        Graphics::Blit(from, to, shrink, *area);
    } else {
        Graphics::Blit(from, to, shrink);
    }
}

}  // namespace

std::shared_ptr<RenderTexture> Reduced(const Texture& source, float radius) {
    const Plan plan = PlanFor(source.Size(), radius);
    std::shared_ptr<RenderTexture> result;
    for (const IVec2 size : plan.Sizes) {
        auto smaller = RenderTexture::GetTemporary(size.x, size.y);
        ShrinkInto(result ? *result : source, *smaller, !result, std::nullopt);
        result = std::move(smaller);
    }
    Soften(*result, plan.Radius);
    return result;
}

float Share(float radius) { return std::clamp(radius / SMALLEST_RADIUS, 0.0f, 1.0f); }

void Soften(RenderTexture& texture, float radius) {
    const auto halfway = RenderTexture::GetTemporary(texture.Width(), texture.Height());
    SoftenInto(texture, *halfway, texture, radius, std::nullopt);
}

void SoftenInto(const Texture& from, RenderTexture& halfway, RenderTexture& to, float radius,
                const std::optional<PixelRect>& changed) {
    Material& gaussian = *BuiltinShaders::MaterialOf(BuiltinShaders::GAUSSIAN);
    const Vec2 step = radius / KERNEL_RADIUS / from.Size();
    const int reach = GaussianReach(radius);
    gaussian.SetVector("_Step", Vec4(step.x, 0, 0, 0));
    if (changed) {
        Graphics::Blit(from, halfway, gaussian, Grow(*changed, {reach, 0}).Intersection(halfway.Area()));
    } else {
        Graphics::Blit(from, halfway, gaussian);
    }
    gaussian.SetVector("_Step", Vec4(0, step.y, 0, 0));
    if (changed) {
        Graphics::Blit(halfway, to, gaussian, Softened(*changed, to.Size(), radius));
    } else {
        Graphics::Blit(halfway, to, gaussian);
    }
}

PixelRect Softened(const PixelRect& changed, IVec2 size, float radius) {
    const int reach = GaussianReach(radius);
    return changed.IsEmpty() ? PixelRect{} : Grow(changed, {reach, reach}).Intersection(AreaOf(size));
}

PixelRect Reached(const PixelRect& area, IVec2 from, IVec2 to) {
    if (area.IsEmpty()) {
        return {};
    }
    const Vec2 scale = Vec2(to) / Vec2(from);
    const IVec2 low(glm::floor((Vec2(area.X, area.Y) - float(TAP_REACH)) * scale));
    const IVec2 high(glm::ceil((Vec2(area.X + area.Width, area.Y + area.Height) + float(TAP_REACH)) * scale));
    return PixelRect{low.x, low.y, high.x - low.x, high.y - low.y}.Intersection(AreaOf(to));
}

PixelRect Spread(const PixelRect& changed, IVec2 size, float radius) {
    const Plan plan = PlanFor(size, radius);
    const IVec2 from = plan.Sizes.back();
    PixelRect reached = ShrunkReach(changed, size, plan);
    // Beyond the Gaussian's reach, a texel for each stage's edge, so that whatever draws on what changed is drawn
    // whole from what was drawn again.
    const int reach = GaussianReach(plan.Radius) + TAP_REACH * static_cast<int>(plan.Sizes.size());
    reached = Grow(reached, {reach, reach}).Intersection(AreaOf(from));
    return Reached(reached, from, size).Intersection(AreaOf(size));
}

PixelRect Shown(const PixelRect& changed, IVec2 size, float radius) {
    if (changed.IsEmpty()) {
        return {};
    }
    const Plan plan = PlanFor(size, radius);
    const IVec2 from = plan.Sizes.back();
    const PixelRect reached = Softened(ShrunkReach(changed, size, plan), from, plan.Radius);
    if (reached.IsEmpty()) {
        return changed.Intersection(AreaOf(size));
    }
    // Each pixel reads the two texels on either side of the point where its centre lands, along each axis, and the
    // sharp pixel beneath; a pixel more is left for the device's rounding.
    const Vec2 scale = Vec2(size) / Vec2(from);
    const IVec2 low(glm::floor((Vec2(reached.X, reached.Y) - 0.5f) * scale - 0.5f) - 1.0f);
    const IVec2 high(glm::ceil((Vec2(reached.X + reached.Width, reached.Y + reached.Height) + 0.5f) * scale - 0.5f) +
                     1.0f);
    const PixelRect stretched{low.x, low.y, high.x - low.x, high.y - low.y};
    return stretched.Union(changed).Intersection(AreaOf(size));
}

const RenderTexture& Kept::Make(const Texture& source, float radius) {
    const Plan plan = PlanFor(source.Size(), radius);
    m_shrunk.clear();
    for (const IVec2 size : plan.Sizes) {
        m_shrunk.push_back(RenderTexture::GetTemporary(size.x, size.y));
        ShrinkInto(m_shrunk.size() == 1 ? source : *m_shrunk[m_shrunk.size() - 2], *m_shrunk.back(),
                   m_shrunk.size() == 1, std::nullopt);
    }
    const IVec2 last = plan.Sizes.back();
    m_halfway = RenderTexture::GetTemporary(last.x, last.y);
    m_blurred = RenderTexture::GetTemporary(last.x, last.y);
    SoftenInto(*m_shrunk.back(), *m_halfway, *m_blurred, plan.Radius, std::nullopt);
    m_size = source.Size();
    m_radius = radius;
    return *m_blurred;
}

const RenderTexture& Kept::Update(const Texture& source, float radius, const PixelRect& redrawn) {
    if (!Fits(source.Size(), radius)) {
        return Make(source, radius);
    }
    PixelRect area = redrawn;
    IVec2 from = source.Size();
    for (std::size_t stage = 0; stage < m_shrunk.size() && !area.IsEmpty(); ++stage) {
        RenderTexture& to = *m_shrunk[stage];
        area = Inward(area, from, to.Size());
        if (!area.IsEmpty()) {
            ShrinkInto(stage == 0 ? source : *m_shrunk[stage - 1], to, stage == 0, area);
        }
        from = to.Size();
    }
    if (!area.IsEmpty()) {
        SoftenInto(*m_shrunk.back(), *m_halfway, *m_blurred, PlanFor(m_size, m_radius).Radius, area);
    }
    return *m_blurred;
}

bool Kept::Fits(IVec2 size, float radius) const { return m_blurred && m_size == size && m_radius == radius; }

void Kept::Forget() {
    m_shrunk.clear();
    m_halfway.reset();
    m_blurred.reset();
    m_size = IVec2(0);
}

}  // namespace Engine::Blur
