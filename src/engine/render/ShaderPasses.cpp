#include "engine/render/ShaderPasses.h"

#include <algorithm>

#include "engine/render/Blur.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/DrawCall.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine::ShaderPasses {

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
        auto result = RenderTexture::GetTemporary(std::max(source.Width() / options.PrepassDivisor, 1),
                                                  std::max(source.Height() / options.PrepassDivisor, 1));
        DrawCall call = DrawCall::Covering(result->Area(), shader.PrepassProgram(), state);
        call.Extras = &inputs;
        result->Gpu().NoteReplaced(false);
        call.Execute(result->Gpu());
        inputs.SetTexture("_PrepassTex", std::move(result));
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

bool IsLocal(const Shader& shader) {
    const Shader::Options& options = shader.GetOptions();
    return options.KeepsAlpha && !options.Blur && !options.Backdrop && options.PrepassDivisor == 0 &&
           options.Blend != BlendMode::Replace;
}

}  // namespace Engine::ShaderPasses
