/*
 * Gives a rendered picture its glow and grading, either by drawing over the target or by lending a
 * prepared material to the image that shows it. Apply decides between the two, picks a shader for
 * the stages switched on and fills in its values. MakeGlow keeps a chain of small textures for the
 * glow and, where it can, redraws just the parts that a change of the scene reaches.
 */
#include "engine/render/Bloom.h"

#include "engine/canvas/Graphic.h"
#include "engine/render/Blur.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

/// In texels of the glow texture.
constexpr float GLOW_RADIUS = 4;
// The least expand radius divided by, so that 0 or a negative one gives a slope of 1000.
constexpr float SHARPEST_VIGNETTE = 1e-3f;

// A switched-off effect gets neutral values: a clear colour, or gain 1 and lift 0. The lift keeps
// mid grey in place under contrast: Contrast 0.5 with Brightness 0 gives gain 1.5 and lift -0.25,
// and 0.5 * 1.5 - 0.25 is 0.5 again.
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

void Bloom::Apply(RenderTexture& target) {
    const bool glows = Settings && Settings->EnableBloom && Settings->BloomIntensity > 0;
    const bool grades =
        Settings && (Settings->EnableColorize || Settings->EnableVignette || Settings->EnableBrightnessContrast);
    // Missing settings leave both flags false, so the code past this return can dereference
    // Settings. A material lent for an earlier picture is withdrawn, or the image would go on
    // grading with it.
    if (target.UsedArea().IsEmpty() || (!glows && !grades)) {
        Lend(nullptr);
        return;
    }
    const bool isLeft = IsLeftToImage();
    const auto stage = [](bool isOn, BuiltinShaders::BloomStages stage) { return isOn ? stage : 0; };
    const BuiltinShaders::BloomStages stages = stage(glows, BuiltinShaders::BLOOM_GLOW) |
                                               stage(Settings->EnableColorize, BuiltinShaders::BLOOM_COLORIZE) |
                                               stage(Settings->EnableBrightnessContrast, BuiltinShaders::BLOOM_LEVELS) |
                                               stage(Settings->EnableVignette, BuiltinShaders::BLOOM_VIGNETTE);
    // IsLeftToImage is false without an image, so m_shownBy is set here. It also lets a material
    // other than the default pass only if its shader finishes the bloom, which FinishingBloom
    // below relies on.
    const std::shared_ptr<Material>* own = isLeft ? &m_shownBy->GetMaterial() : nullptr;
    const bool isOwnFinished = own != nullptr && *own != Material::Default();
    const auto& shader = isOwnFinished
                             ? (*own)->GetShader()->FinishingBloom(stages)
                             : BuiltinShaders::BloomCompose(stages | stage(isLeft, BuiltinShaders::BLOOM_SHOWN));
    if (!m_lastPass || m_lastPass->GetShader() != shader) {
        m_lastPass = std::make_shared<Material>(shader);
    }
    Material& compose = *m_lastPass;
    // Copied before the grading is set, so that the bloom's values win over equally named ones of
    // the image's material.
    if (isOwnFinished) {
        compose.CopyValuesFrom(**own);
    }
    SetGrading(compose, *Settings);
    if (glows) {
        compose.SetTexture("_GlowTex", MakeGlow(target));
        compose.SetVector("_Glow", Settings->BloomTint.ToVec4() * Settings->BloomIntensity);
    }
    if (isLeft) {
        Lend(m_lastPass);
        return;
    }
    // An image still holding the last pass would grade the picture a second time, after it was
    // graded in place here.
    Lend(nullptr);
    Graphics::Blit(target, target, compose);
}

void Bloom::SetShownBy(Graphic* image) {
    // Must come before the assignment: Lend speaks to the current m_shownBy, so the former image
    // would otherwise keep the material.
    Lend(nullptr);
    m_shownBy = image;
}

// Besides letting go of the textures, emptying m_glowStages makes MakeGlow start over, so the
// stored print and version need no reset.
void Bloom::OnDisable() {
    Lend(nullptr);
    m_glowStages.clear();
}

/// The image draws the glow beyond what the camera drew as well, for a glowing last pass spreads. A material of the
/// image's own takes the last pass only if its shader finishes the bloom.
bool Bloom::IsLeftToImage() const {
    if (!m_shownBy) {
        return false;
    }
    const std::shared_ptr<Material>& own = m_shownBy->GetMaterial();
    return own == Material::Default() || own->GetShader()->GetOptions().FinishesBloom;
}

void Bloom::Lend(std::shared_ptr<Material> material) {
    if (m_shownBy) {
        m_shownBy->LendMaterial(std::move(material));
    }
}

std::shared_ptr<RenderTexture> Bloom::MakeGlow(const RenderTexture& scene) {
    const int height = std::clamp(Settings->BloomTextureHeight, 1, scene.Height());
    const int width = std::clamp(
        Settings->PreserveAspectRatio ? height * scene.Width() / scene.Height() : Settings->BloomTextureWidth, 1,
        scene.Width());
    const int passes = std::max(Settings->BloomPasses, 1);
    // Tint and intensity are left out, for they are applied when composing and do not alter the
    // glow textures.
    Fingerprint print;
    print.Add(&scene.Gpu());
    print.Add(IVec2(width, height));
    print.Add(Settings->LumaWeights());
    print.Add(Settings->BloomThreshold);
    print.Add(passes);
    const std::uint64_t version = scene.Gpu().Version();
    const bool isKept = !m_glowStages.empty() && m_glowPrint == print.Value();
    if (isKept && m_glowScene == version) {
        return m_glowStages.back();
    }
    const std::optional<PixelRects> changed = isKept ? scene.Gpu().ChangedSince(m_glowScene) : std::nullopt;
    if (!isKept) {
        m_glowStages.clear();
        // One bright texture, then two for each pass: 3 for one pass, 5 for two.
        for (int stage = 0; stage < 1 + 2 * passes; ++stage) {
            m_glowStages.push_back(RenderTexture::GetTemporary(width, height));
        }
    }
    if (changed) {
        for (const PixelRect& part : GlowParts(*changed, IVec2(scene.Width(), scene.Height()))) {
            DrawGlow(scene, part);
        }
    } else {
        DrawGlow(scene, std::nullopt);
    }
    m_glowPrint = print.Value();
    m_glowScene = version;
    return m_glowStages.back();
}

// Each stage reads only around what it makes again, so parts whose glows stay apart are made again one by one,
// just as together, and the glow changes only around each.
std::vector<PixelRect> Bloom::GlowParts(const PixelRects& changed, IVec2 sceneSize) const {
    const IVec2 size(m_glowStages.front()->Width(), m_glowStages.front()->Height());
    const auto glowOf = [&](PixelRect area) {
        for (std::size_t stage = 1; stage + 1 < m_glowStages.size(); stage += 2) {
            area = Blur::Softened(area, size, GLOW_RADIUS);
        }
        return area;
    };
    std::vector<PixelRect> parts;
    for (const PixelRect& rect : changed.Rects()) {
        // From scene pixels to glow texels, with a margin for the taps: from 1920 to 128 texels
        // across, pixels 300 to 450 become texels 19 to 31.
        PixelRect part = Blur::Reached(rect, sceneSize, size);
        for (auto meeting = parts.begin(); meeting != parts.end();) {
            if (glowOf(part).Intersection(glowOf(*meeting)).IsEmpty()) {
                ++meeting;
                continue;
            }
            // The union may meet parts already passed over, so the search starts again. It ends
            // because each merge removes a part.
            part = part.Union(*meeting);
            parts.erase(meeting);
            meeting = parts.begin();
        }
        parts.push_back(part);
    }
    return parts;
}

void Bloom::DrawGlow(const RenderTexture& scene, std::optional<PixelRect> area) {
    Material& bright = *BuiltinShaders::MaterialOf(BuiltinShaders::BLOOM_BRIGHT);
    bright.SetVector("_Luma", Vec4(Settings->LumaWeights(), 0));
    bright.SetFloat("_Threshold", Settings->BloomThreshold);
    RenderTexture& first = *m_glowStages.front();
    if (area) {
        Graphics::Blit(scene, first, bright, *area);
    } else {
        Graphics::Blit(scene, first, bright);
    }
    for (std::size_t stage = 1; stage + 1 < m_glowStages.size(); stage += 2) {
        Blur::SoftenInto(*m_glowStages[stage - 1], *m_glowStages[stage], *m_glowStages[stage + 1], GLOW_RADIUS, area);
        // SoftenInto widens what it writes by itself; this widens the area for the next pass,
        // whose input has changed that far. The reach is 5 texels each way, so 12 texels become 22
        // away from the edges.
        if (area) {
            area = Blur::Softened(*area, IVec2(first.Width(), first.Height()), GLOW_RADIUS);
        }
    }
}

}  // namespace Engine
