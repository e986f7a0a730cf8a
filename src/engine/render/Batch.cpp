#include "engine/render/Batch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/render/Blur.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderPasses.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

constexpr size_t QUAD_CORNERS = 4;
/// In pixels: positions that differ by less than this look the same.
constexpr float TOLERANCE = 0.02f;
/// In pixels: twice as far as a device may move a quad's edge when it snaps its corners to a sixteenth of a pixel. A
/// pixel whose centre lies closer to the edge may or may not be drawn.
constexpr float EDGE_MARGIN = 0.125f;

bool IsNear(Vec2 a, Vec2 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec2(TOLERANCE))); }

/// Whether every corner lies beyond one and the same side of the view, behind the eye among them, so that nothing of
/// the quad is drawn.
bool IsOutOfView(std::span<const Vertex> quad, const Mat4& toClip) {
    std::array<Vec4, QUAD_CORNERS> corners{};
    std::ranges::transform(quad, corners.begin(),
                           [&](const Vertex& corner) { return toClip * Vec4(corner.Position, 1); });
    const auto allBeyond = [&](const auto& isBeyond) { return std::ranges::all_of(corners, isBeyond); };
    for (int axis = 0; axis < 3; ++axis) {
        if (allBeyond([axis](Vec4 corner) { return corner[axis] > corner.w; }) ||
            allBeyond([axis](Vec4 corner) { return corner[axis] < -corner.w; })) {
            return true;
        }
    }
    return false;
}

/// Whether the quad lies in the view's plane, neither nearer nor farther at any corner.
bool IsFlatInView(std::span<const ClipVertex> quad) {
    return std::ranges::all_of(quad, [&](const ClipVertex& corner) {
        return corner.Position.w == quad[0].Position.w && std::abs(corner.Position.z) < corner.Position.w;
    });
}

/// Whether the four corners, in a quad's order, make an upright rectangle.
bool IsUpright(Vec2 bottomLeft, Vec2 topLeft, Vec2 topRight, Vec2 bottomRight) {
    return IsNear(topLeft, Vec2(bottomLeft.x, topRight.y)) && IsNear(bottomRight, Vec2(topRight.x, bottomLeft.y));
}

Vec2 MinOf(const PixelRect& rect) { return Vec2(rect.X, rect.Y); }

Vec2 MaxOf(const PixelRect& rect) { return Vec2(rect.X + rect.Width, rect.Y + rect.Height); }

/// The whole pixels of `limit` that lie entirely inside the box between two corners.
PixelRect Inside(Vec2 a, Vec2 b, const PixelRect& limit) {
    const glm::ivec2 low(glm::ceil(glm::min(a, b) - TOLERANCE));
    const glm::ivec2 high(glm::floor(glm::max(a, b) + TOLERANCE));
    const PixelRect inside{low.x, low.y, high.x - low.x, high.y - low.y};
    return glm::all(glm::lessThan(low, high)) ? inside.Intersection(limit) : PixelRect{};
}

/// The whole pixels of `limit` that the box between two corners touches.
PixelRect Enclose(Vec2 a, Vec2 b, const PixelRect& limit) {
    const glm::ivec2 low(glm::floor(glm::clamp(glm::min(a, b), MinOf(limit), MaxOf(limit))));
    const glm::ivec2 high(glm::ceil(glm::clamp(glm::max(a, b), MinOf(limit), MaxOf(limit))));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Batch::Batch(const DrawState& state, const PixelRect& viewport)
    : m_state(state),
      m_shader(state.Surface->GetShader().get()),
      m_mainTexture(&ResolveTexture(state, Material::MAIN_TEXTURE)),
      m_viewport(viewport) {
    m_shader->Compile();
}

void Batch::AddQuads(std::span<const Vertex> vertices, const Mat4& toClip) {
    const bool drawsWithoutAlpha =
        m_shader->GetOptions().Backdrop || m_shader->GetOptions().Blend == BlendMode::Replace;
    for (; vertices.size() >= QUAD_CORNERS; vertices = vertices.subspan(QUAD_CORNERS)) {
        const auto quad = vertices.first(QUAD_CORNERS);
        if (!drawsWithoutAlpha && std::ranges::all_of(quad, [](const Vertex& corner) { return corner.Tint.a == 0; })) {
            continue;
        }
        if (IsOutOfView(quad, toClip)) {
            continue;
        }
        const auto first = static_cast<std::uint32_t>(m_vertices.size());
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        MeasureQuad(Append(quad, toClip));
    }
}

void Batch::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toClip) {
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertices.size(); })) {
        throw std::out_of_range("A triangle names a vertex that does not exist");
    }
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (const std::uint32_t index : indices.first(indices.size() - indices.size() % 3)) {
        m_indices.push_back(first + index);
    }
    m_bounds = m_bounds.Union(BoundsOf(Append(vertices, toClip)));
    m_isPixelAligned = false;
    m_isQuads = false;
    m_parts.clear();
    m_inside = {};
    m_texelMap.reset();
}

void Batch::Draw(const Destination& destination) const {
    DrawCall call;
    call.Vertices = m_vertices;
    call.Indices = m_indices;
    call.Program = &m_shader->Program();
    call.State = m_state;
    call.Viewport = m_viewport;
    call.Scissor = m_bounds.Intersection(destination.Clip);
    call.MaskDepth = destination.MaskDepth;
    call.Step = destination.Step;
    if (m_indices.empty() || call.Scissor.IsEmpty()) {
        return;
    }
    if (call.Step != MaskStep::Test) {
        call.Execute(destination.Target.Gpu());
        return;
    }

    const Shader::Options& options = m_shader->GetOptions();
    if (options.Backdrop) {
        BlurBackdrop(call, destination);
    }
    const PropertyBlock extras = ShaderPasses::Prepare(m_state);
    const bool isOpaque = IsOpaque();
    call.Extras = &extras;
    call.Blend = Blending();
    call.IsPixelAligned = m_isPixelAligned && options.KeepsAlpha;

    GpuTexture& target = destination.Target.Gpu();
    const PixelRect hidden = options.Backdrop ? PixelRect{} : destination.Hidden;
    if (m_parts.empty() || options.Backdrop) {
        DrawPart(call, target, isOpaque, hidden);
        return;
    }
    for (const PixelRect& part : m_parts) {
        call.Scissor = part.Intersection(destination.Clip);
        if (!call.Scissor.IsEmpty()) {
            DrawPart(call, target, isOpaque, hidden);
        }
    }
}

bool Batch::IsPlain() const { return m_shader == BuiltinShaders::Find(Shader::DEFAULT).get() && m_parts.empty(); }

// Only the default shader is trusted to write every pixel that it covers: another may discard some.
PixelRect Batch::Hides(const Destination& destination) const {
    if (!IsPlain() || Blending() != BlendMode::Replace || destination.Step != MaskStep::Test ||
        destination.MaskDepth != 0) {
        return {};
    }
    return m_inside.Intersection(destination.Clip);
}

// A texel of full alpha drawn in full alpha blends nothing of what lies beneath: 1 - alpha is 0.
std::vector<PixelRect> Batch::Overwrites(const Destination& destination) const {
    std::vector<PixelRect> overwritten;
    if (!IsPlain() || !m_isQuads || !m_hasFullAlpha || destination.Step != MaskStep::Test ||
        destination.MaskDepth != 0 || ResolveVector(m_state, Material::MAIN_COLOR).a < 1 ||
        !Hides(destination).IsEmpty()) {
        return overwritten;
    }
    const std::array<PixelRect, 2> parts = m_mainTexture->OpaqueParts();
    if (std::ranges::all_of(parts, [](const PixelRect& part) { return part.IsEmpty(); })) {
        return overwritten;
    }
    for (std::size_t first = 0; first + QUAD_CORNERS <= m_vertices.size(); first += QUAD_CORNERS) {
        const auto quad = std::span(m_vertices).subspan(first, QUAD_CORNERS);
        for (const PixelRect& part : parts) {
            if (const PixelRect shown = OpaqueIn(quad, part).Intersection(destination.Clip); !shown.IsEmpty()) {
                overwritten.push_back(shown);
            }
        }
    }
    return overwritten;
}

// Each pixel that a quad draws is one whose centre it covers, and reads the two texels on either side of the point
// where that centre lands, along each axis. A texel's margin more is left for the device's rounding.
PixelRect Batch::OpaqueIn(std::span<const ClipVertex> quad, const PixelRect& texels) const {
    if (texels.Width <= 2 || texels.Height <= 2) {
        return {};
    }
    const auto pixel = [&](int corner) { return ToPixels(quad[corner]); };
    const auto texel = [&](int corner) { return quad[corner].Uv * m_mainTexture->Size(); };
    if (!IsFlatInView(quad) || !IsUpright(pixel(0), pixel(1), pixel(2), pixel(3)) ||
        !IsUpright(texel(0), texel(1), texel(2), texel(3))) {
        return {};
    }
    const Vec2 pixelFrom = pixel(0);
    const Vec2 pixelSpan = pixel(2) - pixelFrom;
    const Vec2 texelFrom = texel(0);
    const Vec2 texelSpan = texel(2) - texelFrom;
    if (glm::any(glm::lessThan(glm::abs(pixelSpan), Vec2(TOLERANCE))) ||
        glm::any(glm::lessThan(glm::abs(texelSpan), Vec2(TOLERANCE)))) {
        return {};
    }
    const auto centreAt = [&](Vec2 at) { return pixelFrom + (at - texelFrom) * pixelSpan / texelSpan; };
    const Vec2 a = centreAt(MinOf(texels) + 1.0f);
    const Vec2 b = centreAt(MaxOf(texels) - 1.0f);
    const Vec2 low = glm::max(glm::min(a, b), glm::min(pixelFrom, pixel(2)) + EDGE_MARGIN);
    const Vec2 high = glm::min(glm::max(a, b), glm::max(pixelFrom, pixel(2)) - EDGE_MARGIN);
    const glm::ivec2 first(glm::ceil(low - 0.5f));
    const glm::ivec2 last(glm::floor(high - 0.5f));
    const PixelRect inside{first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
    return glm::all(glm::lessThanEqual(first, last)) ? inside.Intersection(m_viewport) : PixelRect{};
}

bool Batch::AddTo(Fingerprint& print, const Destination& destination) const { return AddTo(print, destination, {}); }

// A shader that keeps alpha promises only that it reads the main texture in place, and a glow spreads beyond it; one
// that reads in place promises it for every texture. With a prepass, that holds for what the prepass made, which reads
// the main texture within the reach the shader tells.
std::optional<GpuTexture::LastPass::Work::Window> Batch::WindowOf(const Destination& destination) const {
    using Window = GpuTexture::LastPass::Work::Window;
    const Shader::Options& options = m_shader->GetOptions();
    const bool isPrepassInPlace = options.PrepassDivisor == 0 || options.ReadsInPlace;
    const bool readsInPlace = (options.ReadsInPlace || (options.KeepsAlpha && !options.Spreads)) && !options.Blur &&
                              !options.Backdrop && isPrepassInPlace;
    const std::optional<float> mainReach = readsInPlace ? ShaderPasses::ReachInPlace(m_state) : std::nullopt;
    if (!m_texelMap || !mainReach) {
        return std::nullopt;
    }
    std::array<const Texture*, Window::MAX_SOURCES> textures{m_mainTexture};
    std::size_t count = 1;
    if (options.ReadsInPlace) {
        for (const GlProgram::Uniform& uniform : m_shader->Program().Uniforms()) {
            if (uniform.Name == ShaderPasses::PREPASS_TEXTURE) {
                continue;  // Made from the main texture, whose reach covers it.
            }
            const Texture& texture = ResolveTexture(m_state, uniform.Name);
            if (uniform.Components > 0 ||
                std::find(textures.begin(), textures.begin() + count, &texture) != textures.begin() + count) {
                continue;
            }
            if (count == Window::MAX_SOURCES) {
                return std::nullopt;
            }
            textures[count++] = &texture;
        }
    }
    Window window{0, m_texelMap->Origin};
    Fingerprint print;
    if (!AddTo(print, destination, std::span(textures).first(count))) {
        return std::nullopt;
    }
    window.Fingerprint = print.Value();
    for (const Texture* texture : std::span(textures).first(count)) {
        // Each texture spans the quad as the main one does, whatever its size.
        const Vec2 pixelsPerTexel = m_texelMap->PixelsPerTexel * m_mainTexture->Size() / texture->Size();
        const float reach = texture == m_mainTexture ? *mainReach : 0;
        window.Sources[window.SourceCount++] = {&texture->Gpu(), texture->Gpu().Version(), pixelsPerTexel, reach};
    }
    return window;
}

bool Batch::AddTo(Fingerprint& print, const Destination& destination, std::span<const Texture* const> apartFrom) const {
    print.Add(m_shader);
    print.Add(m_viewport);
    print.AddAll<ClipVertex>(m_vertices);
    print.AddAll<std::uint32_t>(m_indices);
    print.Add(destination.Clip);
    print.Add(destination.MaskDepth);
    print.Add(destination.Step);
    // What the next draw of the pass hides is left out: it follows from that draw, whose own print tells it.
    const Shader::Options& options = m_shader->GetOptions();
    for (const std::optional<Shader::BlurOption>* blur : {&options.Blur, &options.Backdrop}) {
        if (*blur) {
            print.Add(ShaderPasses::RadiusOf(**blur, m_state));
        }
    }
    return ShaderPasses::AddInputs(print, m_shader->Program(), m_state, apartFrom) &&
           (options.PrepassDivisor == 0 ||
            ShaderPasses::AddInputs(print, m_shader->PrepassProgram(), m_state, apartFrom));
}

float Batch::BackdropRadius() const {
    const std::optional<Shader::BlurOption>& backdrop = m_shader->GetOptions().Backdrop;
    return backdrop ? ShaderPasses::RadiusOf(*backdrop, m_state) : 0;
}

bool Batch::IsOpaque() const { return m_hasFullAlpha && ShaderPasses::IsOpaque(m_state); }

bool Batch::KeepsOpacity() const {
    const BlendMode blending = Blending();
    return blending == BlendMode::Replace ? IsOpaque() : blending != BlendMode::Erase;
}

BlendMode Batch::Blending() const {
    const BlendMode declared = m_shader->GetOptions().Blend;
    return IsOpaque() && declared == BlendMode::Alpha ? BlendMode::Replace : declared;
}

void Batch::DrawPart(DrawCall call, GpuTexture& target, bool isOpaque, const PixelRect& hidden) const {
    const bool replaces = call.Blend == BlendMode::Replace;
    if (replaces && isOpaque && m_coversViewport && call.MaskDepth == 0 && call.Scissor == target.Area()) {
        target.NoteReplaced(true);
    } else {
        target.NoteDrawn(call.Scissor, KeepsOpacity());
    }
    const bool isCopy = IsPlainCopy(call);
    ForEachAround(call.Scissor, hidden, [&](const PixelRect& shown) {
        call.Scissor = shown;
        if (isCopy) {
            target.Copy(m_mainTexture->Gpu(), shown, m_texelShift);
        } else {
            call.Execute(target);
        }
    });
}

/// Whether the draw puts each texel unchanged on its own pixel, as an opaque layer shown on the screen does. Such a
/// draw is a copy, which the device makes far more cheaply than it runs a shader.
bool Batch::IsPlainCopy(const DrawCall& call) const {
    return call.Blend == BlendMode::Replace && call.IsPixelAligned && call.MaskDepth == 0 && m_isWhite &&
           m_vertices.size() == QUAD_CORNERS && m_shader == BuiltinShaders::Find(Shader::DEFAULT).get() &&
           ResolveVector(m_state, Material::MAIN_COLOR) == Vec4(1);
}

std::span<const ClipVertex> Batch::Append(std::span<const Vertex> vertices, const Mat4& toClip) {
    for (const Vertex& vertex : vertices) {
        m_vertices.push_back({toClip * Vec4(vertex.Position, 1), vertex.Uv, vertex.Tint, vertex.Uv2, vertex.Uv3});
        m_hasFullAlpha = m_hasFullAlpha && vertex.Tint.a == 255;
        m_isWhite = m_isWhite && vertex.Tint == Color32(255, 255, 255, 255);
    }
    return std::span(m_vertices).last(vertices.size());
}

void Batch::MeasureQuad(std::span<const ClipVertex> corners) {
    const bool isFlatInView = IsFlatInView(corners);
    const auto pixel = [&](int corner) { return ToPixels(corners[corner]); };
    const auto texel = [&](int corner) { return corners[corner].Uv * m_mainTexture->Size(); };
    PixelRect bounds = BoundsOf(corners);
    m_parts.clear();
    m_inside = {};
    m_texelMap.reset();
    if (!isFlatInView || !IsUpright(pixel(0), pixel(1), pixel(2), pixel(3)) ||
        !IsUpright(texel(0), texel(1), texel(2), texel(3))) {
        m_bounds = m_bounds.Union(bounds);
        m_isPixelAligned = false;
        return;
    }

    const Vec2 pixelSpan = pixel(2) - pixel(0);
    const Vec2 texelSpan = texel(2) - texel(0);
    const Vec2 shift = pixel(0) - texel(0);
    m_isPixelAligned = m_isPixelAligned && IsNear(pixelSpan, texelSpan) && IsNear(shift, glm::round(shift));
    m_texelShift = IVec2(glm::round(shift));
    if (m_vertices.size() == QUAD_CORNERS) {
        m_inside = Inside(pixel(0), pixel(2), m_viewport);
        // Beyond the texture, a wrapped or clamped texel shows in more than one place.
        const bool showsOnce =
            glm::all(glm::greaterThanEqual(glm::min(texel(0), texel(2)), Vec2(-TOLERANCE))) &&
            glm::all(glm::lessThanEqual(glm::max(texel(0), texel(2)), m_mainTexture->Size() + TOLERANCE));
        if (showsOnce && texelSpan.x != 0 && texelSpan.y != 0) {
            const Vec2 pixelsPerTexel = pixelSpan / texelSpan;
            m_texelMap = TexelMap{pixel(0) - texel(0) * pixelsPerTexel, pixelsPerTexel};
        }
    }
    m_coversViewport = m_coversViewport || (glm::all(glm::lessThan(pixel(0), MinOf(m_viewport) + TOLERANCE)) &&
                                            glm::all(glm::greaterThan(pixel(2), MaxOf(m_viewport) - TOLERANCE)));

    // A layer texture is often nearly empty: draw only the part of the quad that shows something.
    const PixelRect used = m_mainTexture->UsedArea();
    const bool canCrop = ShaderPasses::IsLocal(*m_shader) && m_mainTexture->Wrap() == WrapMode::Clamp &&
                         texel(0) == Vec2(0) && texelSpan == m_mainTexture->Size();
    if (canCrop && used.IsEmpty()) {
        return;
    }
    if (canCrop) {
        const auto toPixel = [&](Vec2 point) { return pixel(0) + point / texelSpan * pixelSpan; };
        const float filterReach = 1;
        const auto crop = [&](const PixelRect& part) {
            return Enclose(toPixel(MinOf(part) - filterReach), toPixel(MaxOf(part) + filterReach), bounds);
        };
        const std::span<const PixelRect> parts = m_mainTexture->UsedParts();
        if (parts.size() > 1 && m_vertices.size() == QUAD_CORNERS) {
            std::ranges::transform(parts, std::back_inserter(m_parts), crop);
        }
        // A pixel drawn by two parts would be blended twice.
        for (std::size_t part = 0; part < m_parts.size(); ++part) {
            for (std::size_t other = part + 1; other < m_parts.size(); ++other) {
                if (!m_parts[part].Intersection(m_parts[other]).IsEmpty()) {
                    m_parts.clear();
                }
            }
        }
        bounds = crop(used);
    }
    m_bounds = m_bounds.Union(bounds);
}

PixelRect Batch::BoundsOf(std::span<const ClipVertex> vertices) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const ClipVertex& vertex : vertices) {
        const Vec2 point = ToPixels(vertex);
        const bool isInFront = vertex.Position.w > 0 && std::isfinite(point.x + point.y);
        if (!isInFront) {
            return m_viewport;
        }
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return vertices.empty() ? PixelRect{} : Enclose(low, high, m_viewport);
}

Vec2 Batch::ToPixels(const ClipVertex& vertex) const {
    return glm::mix(MinOf(m_viewport), MaxOf(m_viewport), Vec2(vertex.Position) / vertex.Position.w * 0.5f + 0.5f);
}

void Batch::BlurBackdrop(DrawCall call, const Destination& destination) const {
    RenderTexture& target = destination.Target;
    const float radius = BackdropRadius();
    Blur::Kept* kept = destination.Backdrop;
    if (radius <= 0 || target.UsedArea().IsEmpty()) {
        if (kept != nullptr) {
            kept->Forget();
        }
        return;
    }
    std::shared_ptr<RenderTexture> reduced;
    const RenderTexture* blurred = nullptr;
    if (kept == nullptr) {
        reduced = Blur::Reduced(target, radius);
        blurred = reduced.get();
    } else {
        blurred =
            destination.Redrawn ? &kept->Update(target, radius, *destination.Redrawn) : &kept->Make(target, radius);
    }
    const Material& backdrop = *BuiltinShaders::MaterialOf(BuiltinShaders::BACKDROP);
    call.State = {blurred, &backdrop};
    call.Program = &backdrop.GetShader()->Program();
    call.CrossFade = Blur::Share(radius);
    target.Gpu().NoteDrawn(call.Scissor, true);
    call.Execute(target.Gpu());
}

}  // namespace Engine
