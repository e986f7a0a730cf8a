#include "engine/render/Bloom.h"

#include "engine/render/Blur.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

/// In texels of the glow texture.
constexpr float GLOW_RADIUS = 4;
constexpr float SHARPEST_VIGNETTE = 1e-3f;

void SetGrading(Material& compose, const BloomSettings& settings) {
    const Color colorize = settings.EnableColorize ? settings.ColorizeColor.ToColor() : Color::Clear();
    const float gain = settings.EnableBrightnessContrast ? 1 + settings.Contrast : 1;
    const float lift = settings.EnableBrightnessContrast ? settings.Brightness + (1 - gain) / 2 : 0;
    const float vignetteSlope = 1 / std::max(settings.VignetteExpandRadius, SHARPEST_VIGNETTE);
    compose.SetVector("_Luma", Vec4(settings.LumaWeights(), 0));
    compose.SetColor("_Colorize", colorize);
    compose.SetVector("_Levels", Vec4(gain, lift, 0, 0));
    compose.SetColor("_Vignette", settings.EnableVignette ? settings.VignetteColor : Color::Clear());
    compose.SetVector("_VignetteRamp", Vec4(settings.VignetteBeginRadius, vignetteSlope, 0, 0));
}

}  // namespace

REGISTER_TYPE(Bloom, Component);

void Bloom::Reflect(TypeBuilder<Bloom>& type) { type.Field("settings", &Bloom::Settings); }

void Bloom::Apply(RenderTexture& target) const {
    if (!Settings || target.UsedArea().IsEmpty()) {
        return;
    }
    const bool glows = Settings->EnableBloom && Settings->BloomIntensity > 0;
    if (!glows && !Settings->EnableColorize && !Settings->EnableVignette && !Settings->EnableBrightnessContrast) {
        return;
    }
    const auto stage = [](bool isOn, BuiltinShaders::BloomStages stage) { return isOn ? stage : 0; };
    Material compose(BuiltinShaders::BloomCompose(
        stage(glows, BuiltinShaders::BLOOM_GLOW) | stage(Settings->EnableColorize, BuiltinShaders::BLOOM_COLORIZE) |
        stage(Settings->EnableBrightnessContrast, BuiltinShaders::BLOOM_LEVELS) |
        stage(Settings->EnableVignette, BuiltinShaders::BLOOM_VIGNETTE)));
    SetGrading(compose, *Settings);
    if (glows) {
        compose.SetTexture("_GlowTex", MakeGlow(target));
        compose.SetVector("_Glow", Settings->BloomTint.ToVec4() * Settings->BloomIntensity);
    }
    Graphics::Blit(target, target, compose);
}

std::shared_ptr<RenderTexture> Bloom::MakeGlow(const RenderTexture& scene) const {
    const int height = std::clamp(Settings->BloomTextureHeight, 1, scene.Height());
    const int width =
        Settings->PreserveAspectRatio ? height * scene.Width() / scene.Height() : Settings->BloomTextureWidth;
    auto glow = RenderTexture::GetTemporary(std::clamp(width, 1, scene.Width()), height);

    Material& bright = *BuiltinShaders::MaterialOf(BuiltinShaders::BLOOM_BRIGHT);
    bright.SetVector("_Luma", Vec4(Settings->LumaWeights(), 0));
    bright.SetFloat("_Threshold", Settings->BloomThreshold);
    Graphics::Blit(scene, *glow, bright);
    for (int pass = 0; pass < std::max(Settings->BloomPasses, 1); ++pass) {
        Blur::Soften(*glow, GLOW_RADIUS);
    }
    return glow;
}

}  // namespace Engine
