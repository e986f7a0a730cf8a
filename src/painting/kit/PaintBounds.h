#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace TuschWerk {

/// The padded box around the points painted on a layer, in its pixels. It starts inside out, so that the first point
/// defines it. The signature is cut out along this box, so the letter model is trained with it.
struct PaintBounds {
    static constexpr int PAD = 50;
    static constexpr int FAR_AWAY = 10000;

    /// Takes in a point, rounded to a whole pixel, with its pad as far as that lies on the layer.
    void Grow(Engine::Vec2 pixel, Engine::Vec2 layerSize) {
        const auto x = static_cast<int>(std::nearbyint(pixel.x));
        const auto y = static_cast<int>(std::nearbyint(pixel.y));
        XMin = std::max(0, std::min(XMin, x - PAD));
        YMin = std::max(0, std::min(YMin, y - PAD));
        XMax = std::min(static_cast<int>(layerSize.x), std::max(XMax, x + PAD));
        YMax = std::min(static_cast<int>(layerSize.y), std::max(YMax, y + PAD));
    }

    int Width() const { return XMax - XMin; }
    int Height() const { return YMax - YMin; }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }

    int XMin = FAR_AWAY;
    int YMin = FAR_AWAY;
    int XMax = -FAR_AWAY;
    int YMax = -FAR_AWAY;
};

}  // namespace TuschWerk
