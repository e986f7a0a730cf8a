#include "engine/render/ShaderPasses.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Blur.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/DrawCall.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine::ShaderPasses {
namespace {

/// A prepass is made again only when its inputs change, as a blurred room's does not while the notebook is open.
struct PrepassMemory {
    std::uint64_t Print = 0;
    std::shared_ptr<RenderTexture> Result;
    std::int64_t LastUsed = 0;
};

struct PrepassCache {
    std::vector<PrepassMemory> Kept;
};

/// Kept from one frame to the next, and no longer.
constexpr std::int64_t FRAMES_KEPT = 1;

std::shared_ptr<RenderTexture> RunPrepass(const Shader& shader, const DrawState& state, const PropertyBlock& inputs,
                                          IVec2 size) {
    auto& kept = Runtime::Service<PrepassCache>().Kept;
    const std::int64_t frame = Time::Frame();
    std::erase_if(kept, [frame](const PrepassMemory& memory) { return frame - memory.LastUsed > FRAMES_KEPT; });
    Fingerprint print;
    print.Add(&shader);
    print.Add(size);
    const bool isKnown = AddInputs(print, shader.PrepassProgram(), state);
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
        return found->Result;
    }
    auto result = RenderTexture::GetTemporary(size.x, size.y);
    DrawCall call = DrawCall::Covering(result->Area(), shader.PrepassProgram(), state);
    call.Extras = &inputs;
    result->Gpu().NoteReplaced(false);
    call.Execute(result->Gpu());
    if (isKnown) {
        kept.push_back({print.Value(), result, frame});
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
        const IVec2 size(std::max(source.Width() / options.PrepassDivisor, 1),
                         std::max(source.Height() / options.PrepassDivisor, 1));
        inputs.SetTexture("_PrepassTex", RunPrepass(shader, state, inputs, size));
    }
    return inputs;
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
