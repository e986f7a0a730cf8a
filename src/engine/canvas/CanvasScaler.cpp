/*
 * Works out how many pixels a canvas unit covers, and refits the canvas as soon as the scaler is
 * enabled.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"

namespace Engine {

REGISTER_TYPE(CanvasScaler, Component);

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& type) {
    type.Field("mode", &CanvasScaler::Mode)
        .Field("referenceResolution", &CanvasScaler::ReferenceResolution)
        .Field("matchMode", &CanvasScaler::MatchMode)
        .Field("match", &CanvasScaler::Match)
        .Field("constantScale", &CanvasScaler::ConstantScale);
}

float CanvasScaler::ScaleFor(Vec2 pictureSize) const {
    if (Mode == ScaleMode::ConstantPixelSize) {
        return ConstantScale;
    }
    const Vec2 ratio = pictureSize / glm::max(ReferenceResolution, Vec2(1));
    if (MatchMode == ScreenMatchMode::MatchWidthOrHeight) {
        // Blending the logarithms lets double and half cancel out: ratios 2 and 0.5 at a match of
        // 0.5 give 1, where a plain average gives 1.25.
        return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), Match));
    }
    // The smaller ratio leaves room for the reference both ways: 1920x1080 in a 960x1080 picture
    // gives 0.5, a canvas of 1920x2160 units.
    return MatchMode == ScreenMatchMode::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->Fit();
    }
}

}  // namespace Engine
