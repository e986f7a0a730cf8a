#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// How the channels are weighed into one brightness.
enum class LumaType { Uniform, sRGB, Custom };
REFLECT_ENUM(LumaType, Uniform, sRGB, Custom)

/// The look that a Bloom component gives its camera. Copying it copies the values.
class BloomSettings : public Asset {
public:
    // The "Expanded" flags only say which groups an authoring tool shows unfolded.
    bool BloomExpanded = true;
    bool EnableBloom = true;
    float BloomThreshold = 0.6f;  ///< The brightness, 0 to 1, from which a pixel glows.
    float BloomIntensity = 1;
    Color BloomTint = Color::White();
    bool PreserveAspectRatio = false;  ///< The glow texture's width follows from its height.
    int BloomPasses = 1;               ///< Each further pass widens the glow.
    int BloomTextureWidth = 128;
    int BloomTextureHeight = 72;
    LumaType LumaCalculationType = LumaType::Uniform;
    Vec3 LumaVector{1.0f / 3};  ///< For LumaType::Custom.

    bool ColorizeExpanded = true;
    bool EnableColorize = false;
    Color32 ColorizeColor{255, 255, 255, 0};  ///< The picture in this one hue, mixed in by its alpha.

    bool VignetteExpanded = true;
    bool EnableVignette = false;
    float VignetteBeginRadius = 0.7f;      ///< 0 is the centre, and 1 the middle of an edge.
    float VignetteExpandRadius = 0.8f;     ///< How much farther out it reaches full strength.
    Color VignetteColor = Color::Black();  ///< Its alpha is that strength.

    bool BrightnessContrastExpanded = true;
    bool EnableBrightnessContrast = false;
    float Contrast = 0;    ///< -1 is flat grey; 0 changes nothing.
    float Brightness = 0;  ///< Added to each channel.

    /// An independent copy.
    std::shared_ptr<BloomSettings> Clone() const { return std::make_shared<BloomSettings>(*this); }
    Vec3 LumaWeights() const;

    static void Reflect(TypeBuilder<BloomSettings>& type);
};

}  // namespace Engine
