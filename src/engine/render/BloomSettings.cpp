/*
 * Registers the bloom settings as an asset type and turns the chosen way of weighing into three
 * channel weights. Bloom reads those weights both when it makes the glow and when it grades.
 */
#include "engine/render/BloomSettings.h"

#include "engine/core/Reflection.h"

namespace Engine {

REGISTER_TYPE(BloomSettings, Asset);

void BloomSettings::Reflect(TypeBuilder<BloomSettings>& type) {
    // The names are separate strings, so renaming a member does not change them, and a new member
    // is not registered until it is added here.
    type.Field("bloomExpanded", &BloomSettings::BloomExpanded)
        .Field("enableBloom", &BloomSettings::EnableBloom)
        .Field("bloomThreshold", &BloomSettings::BloomThreshold)
        .Field("bloomIntensity", &BloomSettings::BloomIntensity)
        .Field("bloomTint", &BloomSettings::BloomTint)
        .Field("preserveAspectRatio", &BloomSettings::PreserveAspectRatio)
        .Field("bloomPasses", &BloomSettings::BloomPasses)
        .Field("bloomTextureWidth", &BloomSettings::BloomTextureWidth)
        .Field("bloomTextureHeight", &BloomSettings::BloomTextureHeight)
        .Field("lumaCalculationType", &BloomSettings::LumaCalculationType)
        .Field("lumaVector", &BloomSettings::LumaVector)
        .Field("colorizeExpanded", &BloomSettings::ColorizeExpanded)
        .Field("enableColorize", &BloomSettings::EnableColorize)
        .Field("colorizeColor", &BloomSettings::ColorizeColor)
        .Field("vignetteExpanded", &BloomSettings::VignetteExpanded)
        .Field("enableVignette", &BloomSettings::EnableVignette)
        .Field("vignetteBeginRadius", &BloomSettings::VignetteBeginRadius)
        .Field("vignetteExpandRadius", &BloomSettings::VignetteExpandRadius)
        .Field("vignetteColor", &BloomSettings::VignetteColor)
        .Field("brightnessContrastExpanded", &BloomSettings::BrightnessContrastExpanded)
        .Field("enableBrightnessContrast", &BloomSettings::EnableBrightnessContrast)
        .Field("contrast", &BloomSettings::Contrast)
        .Field("brightness", &BloomSettings::Brightness);
}

// A Custom vector is returned as it stands, not scaled to sum to 1 as the other two sets do, so
// weights of (1, 1, 1) add up to 3. Uniform is handled by the default case, as is a value outside
// the enum.
Vec3 BloomSettings::LumaWeights() const {
    switch (LumaCalculationType) {
        case LumaType::sRGB:
            return {0.2126f, 0.7152f, 0.0722f};
        case LumaType::Custom:
            return LumaVector;
        default:
            return Vec3(1.0f / 3);
    }
}

}  // namespace Engine
