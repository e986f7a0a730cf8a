#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
REFLECT_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

/// What gives way when the screen's proportions are not those of the reference resolution.
enum class ScreenMatchMode {
    MatchWidthOrHeight,
    Expand,  ///< The canvas is never smaller than the reference.
    Shrink,  ///< The canvas is never larger than the reference.
};
REFLECT_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

/// Scales the root canvas on its object, so that one layout serves every screen. Changes show by the
/// end of the frame, or after Canvas::Fit.
class CanvasScaler final : public Component {
public:
    ScaleMode Mode = ScaleMode::ScaleWithScreenSize;
    Vec2 ReferenceResolution{1920, 1080};
    ScreenMatchMode MatchMode = ScreenMatchMode::Expand;
    float Match = 0;  ///< For MatchWidthOrHeight: 0 keeps the width, 1 the height.
    float ConstantScale = 1;

    /// Pixels to a canvas unit in a picture of this size.
    float ScaleFor(Vec2 pictureSize) const;

    static void Reflect(TypeBuilder<CanvasScaler>& type);

protected:
    void OnEnable() override;
};

}  // namespace Engine
