#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderPasses.h"
#include "engine/render/gl/DrawCall.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine::Graphics {

void Blit(const Texture& source, RenderTexture& target) {
    Blit(source, target, *BuiltinShaders::MaterialOf(BuiltinShaders::COPY));
}

void Blit(const Texture& source, RenderTexture& target, const Material& material) {
    RenderPipeline::Get().CatchUp(source);
    RenderPipeline::Get().CatchUp(target);
    if (&source == &target) {
        const auto result = RenderTexture::GetTemporary(target.Width(), target.Height());
        Blit(source, *result, material);
        target.SwapPixels(*result);
        return;
    }

    const DrawState state{&source, &material};
    const PropertyBlock extras = ShaderPasses::Prepare(state);
    DrawCall call = DrawCall::Covering(target.Area(), material.GetShader()->Program(), state);
    call.Extras = &extras;
    call.IsPixelAligned = source.Area() == target.Area() && ShaderPasses::IsLocal(*material.GetShader());
    target.Gpu().NoteReplaced(ShaderPasses::IsOpaque(state));
    call.Execute(target.Gpu());
}

void Finish() {
    if (GlContext::Exists()) {
        glFinish();
    }
}

}  // namespace Engine::Graphics
