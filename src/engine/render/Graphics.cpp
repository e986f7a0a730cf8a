/*
 * Draws one texture onto another through a material, outside any camera. The shorter overloads
 * fill in the copy material and the full target area, and the last one builds and executes the
 * draw call.
 */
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
    // A texture can't be read while it is drawn to, so the result goes to a temporary of the same
    // size, whose pixels are then swapped in. The inner call sees two different textures and
    // recurses no further.
    if (&source == &target) {
        RenderPipeline::Get().CatchUp(source);
        const auto result = RenderTexture::GetTemporary(target.Width(), target.Height());
        Blit(source, *result, material);
        target.SwapPixels(*result);
        return;
    }
    Blit(source, target, material, target.Area());
}

void Blit(const Texture& source, RenderTexture& target, const Material& material, const PixelRect& area) {
    if (area.Intersection(target.Area()).IsEmpty()) {
        return;
    }
    RenderPipeline::Get().CatchUp(source);
    RenderPipeline::Get().CatchUp(target);
    const DrawState state{&source, &material};
    const PropertyBlock extras = ShaderPasses::Prepare(state);
    // The quad spans the whole target even for a small area; only the scissor limits it, so the
    // scaling doesn't change with the area.
    DrawCall call = DrawCall::Covering(target.Area(), material.GetShader()->Program(), state);
    // The call holds a pointer, so the block must live until Execute.
    call.Extras = &extras;
    call.IsPixelAligned = source.Area() == target.Area() && ShaderPasses::IsLocal(*material.GetShader());
    call.Scissor = area.Intersection(target.Area());
    if (call.Scissor == target.Area()) {
        target.Gpu().NoteReplaced(ShaderPasses::IsOpaque(state));
    } else {
        target.Gpu().NoteDrawn(call.Scissor, ShaderPasses::IsOpaque(state));
    }
    call.Execute(target.Gpu());
}

void Finish() {
    if (GlContext::Exists()) {
        glFinish();
    }
}

}  // namespace Engine::Graphics
