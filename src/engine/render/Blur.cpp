#include "engine/render/Blur.h"

#include <algorithm>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine::Blur {
namespace {

constexpr int FIRST_DIVISOR = 4;
/// The reach of the Gaussian shader at a step of one texel. Beyond it, its taps would leave gaps.
constexpr float KERNEL_RADIUS = 4;

std::shared_ptr<RenderTexture> Shrink(const Texture& source, int divisor, std::string_view shader) {
    auto small =
        RenderTexture::GetTemporary(std::max(source.Width() / divisor, 1), std::max(source.Height() / divisor, 1));
    Graphics::Blit(source, *small, *BuiltinShaders::MaterialOf(shader));
    return small;
}

}  // namespace

std::shared_ptr<RenderTexture> Reduced(const Texture& source, float radius) {
    auto result = Shrink(source, FIRST_DIVISOR, BuiltinShaders::SHRINK);
    radius /= FIRST_DIVISOR;
    while (radius > KERNEL_RADIUS && result->Width() > 1) {
        result = Shrink(*result, 2, BuiltinShaders::COPY);
        radius /= 2;
    }
    Soften(*result, radius);
    return result;
}

float Share(float radius) { return std::clamp(radius / SMALLEST_RADIUS, 0.0f, 1.0f); }

void Soften(RenderTexture& texture, float radius) {
    Material& gaussian = *BuiltinShaders::MaterialOf(BuiltinShaders::GAUSSIAN);
    const Vec2 step = radius / KERNEL_RADIUS / texture.Size();
    const auto halfway = RenderTexture::GetTemporary(texture.Width(), texture.Height());
    gaussian.SetVector("_Step", Vec4(step.x, 0, 0, 0));
    Graphics::Blit(texture, *halfway, gaussian);
    gaussian.SetVector("_Step", Vec4(0, step.y, 0, 0));
    Graphics::Blit(*halfway, texture, gaussian);
}

}  // namespace Engine::Blur
