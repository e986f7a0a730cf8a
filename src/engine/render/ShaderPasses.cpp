#include "engine/render/ShaderPasses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Blur.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/DrawCall.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine::ShaderPasses {
namespace {

/// A prepass is made again only when its inputs change, as a blurred room's does not while the notebook is open. When
/// only part of its picture changed, as where a hand points at a letter behind the notebook, and the shader tells how
/// far the prepass reads, it is made again only within that reach of the change, into the texture it was made into.
struct PrepassMemory {
    std::uint64_t Print = 0;  ///< All that it depends on but the pixels of its picture.
    std::uint64_t PictureVersion = 0;
    std::shared_ptr<RenderTexture> Result;
    std::int64_t LastUsed = 0;
};

struct PrepassCache {
    std::vector<PrepassMemory> Kept;
};

/// Kept from one frame to the next, and no longer.
constexpr std::int64_t FRAMES_KEPT = 1;

IVec2 PrepassSize(const Texture& picture, int divisor) {
    return {std::max(picture.Width() / divisor, 1), std::max(picture.Height() / divisor, 1)};
}

/// How far from the point that a texel of the prepass shows it reads the picture, in the picture's texels. None
/// unless the shader tells, or when the picture wraps, so that a change at one edge shows at the other.
std::optional<float> PrepassReach(const Shader& shader, const DrawState& state, const Texture& picture) {
    const std::optional<Shader::Options::Reach>& reach = shader.GetOptions().PrepassReach;
    if (!reach || picture.Wrap() != WrapMode::Clamp) {
        return std::nullopt;
    }
    const float value = ResolveVector(state, reach->Property)[reach->Component];
    return std::abs(value) * reach->HeightsPerUnit * static_cast<float>(picture.Height());
}

/// The texels of the prepass that read any of the changed texels of its picture: within the reach of their points,
/// and one more for the bilinear filter and one for rounding, then one texel of the prepass for its texels' centres.
PixelRects PrepassParts(const PixelRects& changed, float reach, const Texture& picture, IVec2 size) {
    const Vec2 texelsPerTexel = picture.Size() / Vec2(size);
    const float margin = reach + 2;
    const PixelRect area{0, 0, size.x, size.y};
    PixelRects parts;
    for (const PixelRect& texels : changed.Rects()) {
        const IVec2 low = IVec2(glm::floor((Vec2(texels.X, texels.Y) - margin) / texelsPerTexel)) - 1;
        const Vec2 high = Vec2(texels.X + texels.Width, texels.Y + texels.Height) + margin;
        const IVec2 end = IVec2(glm::ceil(high / texelsPerTexel)) + 1;
        parts.Add(PixelRect{low.x, low.y, end.x - low.x, end.y - low.y}.Intersection(area));
    }
    return parts;
}

/// Runs the prepass over the whole result, or over only some parts of it.
void MakePrepass(const Shader& shader, const DrawState& state, const PropertyBlock& inputs, RenderTexture& result,
                 const std::optional<PixelRects>& parts) {
    DrawCall call = DrawCall::Covering(result.Area(), shader.PrepassProgram(), state);
    call.Extras = &inputs;
    if (!parts) {
        result.Gpu().NoteReplaced(false);
        call.Execute(result.Gpu());
        return;
    }
    for (const PixelRect& part : parts->Rects()) {
        call.Scissor = part;
        result.Gpu().NoteDrawn(part, false);
        call.Execute(result.Gpu());
    }
}

std::shared_ptr<RenderTexture> RunPrepass(const Shader& shader, const DrawState& state, const PropertyBlock& inputs,
                                          IVec2 size) {
    auto& kept = Runtime::Service<PrepassCache>().Kept;
    const std::int64_t frame = Time::Frame();
    std::erase_if(kept, [frame](const PrepassMemory& memory) { return frame - memory.LastUsed > FRAMES_KEPT; });
    const Texture& picture = ResolveTexture(state, Material::MAIN_TEXTURE);
    const std::uint64_t version = picture.Gpu().Version();
    Fingerprint print;
    print.Add(&shader);
    print.Add(size);
    const std::array<const Texture*, 1> inPart{&picture};
    const bool isKnown = AddInputs(print, shader.PrepassProgram(), state, inPart);
    for (const std::string& name : inputs.Names()) {
        if (const auto texture = inputs.FindTexture(name)) {
            print.Add(texture->Gpu().Version());
        } else {
            print.Add(inputs.FindVector(name).value_or(Vec4(0)));
        }
    }
    const auto found = std::ranges::find(kept, print.Value(), &PrepassMemory::Print);
    if (isKnown && found != kept.end()) {
        found->LastUsed = frame;
        if (found->PictureVersion != version) {
            const std::optional<PixelRects> changed = picture.Gpu().ChangedSince(found->PictureVersion);
            const std::optional<float> reach = PrepassReach(shader, state, picture);
            const std::optional<PixelRects> parts =
                changed && reach ? std::optional(PrepassParts(*changed, *reach, picture, size)) : std::nullopt;
            MakePrepass(shader, state, inputs, *found->Result, parts);
            found->PictureVersion = version;
        }
        return found->Result;
    }
    auto result = RenderTexture::GetTemporary(size.x, size.y);
    MakePrepass(shader, state, inputs, *result, std::nullopt);
    if (isKnown) {
        kept.push_back({print.Value(), version, result, frame});
    }
    return result;
}

}  // namespace

PropertyBlock Prepare(const DrawState& state) {
    const Shader& shader = *state.Surface->GetShader();
    const Shader::Options& options = shader.GetOptions();
    const Texture& source = ResolveTexture(state, Material::MAIN_TEXTURE);
    PropertyBlock inputs;

    const float radius = options.Blur ? RadiusOf(*options.Blur, state) : 0;
    if (radius > 0) {
        inputs.SetTexture("_BlurTex", Blur::Reduced(source, radius));
        inputs.SetFloat("_BlurMix", Blur::Share(radius));
    }
    if (options.PrepassDivisor > 0) {
        inputs.SetTexture(PREPASS_TEXTURE,
                          RunPrepass(shader, state, inputs, PrepassSize(source, options.PrepassDivisor)));
    }
    return inputs;
}

std::optional<float> ReachInPlace(const DrawState& state) {
    const Shader& shader = *state.Surface->GetShader();
    const int divisor = shader.GetOptions().PrepassDivisor;
    if (divisor == 0) {
        return 0.0f;
    }
    const Texture& picture = ResolveTexture(state, Material::MAIN_TEXTURE);
    const std::optional<float> reach = PrepassReach(shader, state, picture);
    if (!reach) {
        return std::nullopt;
    }
    // A pixel reads the prepass within one of its texels, each of which reads the picture within the reach of its
    // point and one more texel for the filter; one more for rounding.
    const Vec2 texelsPerTexel = picture.Size() / Vec2(PrepassSize(picture, divisor));
    return *reach + std::max(texelsPerTexel.x, texelsPerTexel.y) + 2;
}

float RadiusOf(const Shader::BlurOption& blur, const DrawState& state) {
    return ResolveVector(state, blur.Property).x * blur.PixelsPerUnit;
}

bool IsOpaque(const DrawState& state) {
    const Shader& shader = *state.Surface->GetShader();
    const bool isFaded = shader.HasProperty(Material::MAIN_COLOR) && ResolveVector(state, Material::MAIN_COLOR).a < 1;
    return shader.GetOptions().KeepsAlpha && !isFaded && ResolveTexture(state, Material::MAIN_TEXTURE).IsOpaque();
}

bool AddInputs(Fingerprint& print, const GlProgram& program, const DrawState& state,
               std::span<const Texture* const> apartFrom) {
    for (const GlProgram::Uniform& uniform : program.Uniforms()) {
        const std::string_view name = uniform.Name;
        if (name == "_Time") {
            return false;
        }
        if (uniform.Components == 0) {
            const Texture& texture = ResolveTexture(state, name);
            if (std::ranges::find(apartFrom, &texture) != apartFrom.end()) {
                print.Add(&texture.Gpu());
            } else {
                print.Add(texture.Gpu().Version());
            }
            print.Add(texture.Filter());
            print.Add(texture.Wrap());
        } else if (name != "_TargetSize" && !name.ends_with("_TexelSize")) {
            print.Add(ResolveVector(state, name));
        }
    }
    return true;
}

bool IsLocal(const Shader& shader) {
    const Shader::Options& options = shader.GetOptions();
    return options.KeepsAlpha && !options.Spreads && !options.Blur && !options.Backdrop &&
           options.PrepassDivisor == 0 && options.Blend != BlendMode::Replace;
}

}  // namespace Engine::ShaderPasses
