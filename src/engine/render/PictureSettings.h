#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

/// What the optional file `X.sprite.json` says about the picture `X.png`.
struct PictureSettings {
    static constexpr const char* FILE_ENDING = ".sprite.json";

    Vec2 Pivot{0.5f};
    Vec4 Border{0};
    float PixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;
    FilterMode Filter = FilterMode::Bilinear;
    WrapMode Wrap = WrapMode::Clamp;

    /// The defaults when there is no such file. Throws a `ContentError` when it is broken.
    static PictureSettings Of(const std::string& resourcePath);
    static void Reflect(TypeBuilder<PictureSettings>& type);
};

}  // namespace Engine
