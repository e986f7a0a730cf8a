/*
 * Gives texture helpers of two kinds: some return a new texture and leave the source alone, namely
 * the resized, grey and cut-out versions, while the others change the texture they are given.
 * Whole-image colour changes mostly go through `ChangedPixels`, which applies one function to each
 * pixel.
 */
#include "recognition/ExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture2D.h"

namespace ImageRecognition::ExtensionMethods {

using namespace Engine;

namespace {

constexpr std::uint8_t FULL = 255;
constexpr float LINE_STEP = 0.01f;

// Works on a copy, so the result can be written back to the texture it was read from.
template <class Change>
std::vector<Color32> ChangedPixels(const Texture2D& texture, Change change) {
    std::vector<Color32> pixels(texture.GetPixels32().size());
    std::ranges::transform(texture.GetPixels32(), pixels.begin(), change);
    return pixels;
}

}  // namespace

float Luminance(Color32 pixel) {
    return 0.299f * (pixel.r / 255.0f) + 0.587f * (pixel.g / 255.0f) + 0.114f * (pixel.b / 255.0f);
}

std::uint8_t GrayLevel(Color32 pixel) {
    // Fully transparent black is treated as untouched paper and counts as white; opaque black
    // stays 0.
    const bool isBare = pixel.r == 0 && pixel.g == 0 && pixel.b == 0 && pixel.a == 0;
    // The cast cuts off the fraction: pure red gives 255 * 0.299 = 76.2, so 76.
    return static_cast<std::uint8_t>(FULL * Luminance(isBare ? Color32{FULL, FULL, FULL, FULL} : pixel));
}

std::shared_ptr<Texture2D> ResizeVersion(const Texture2D& source, int width, int height) {
    auto resized = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by the full size keeps the coordinates below 1: a height of 4 samples at 0,
        // 0.25, 0.5 and 0.75.
        const float v = static_cast<float>(y) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            resized->SetPixel(x, y, source.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(width), v));
        }
    }
    return resized;
}

std::shared_ptr<Texture2D> GetGrayScaleVersion(const Texture2D& source) {
    auto gray = std::make_shared<Texture2D>(source.Width(), source.Height());
    gray->SetPixels32(ChangedPixels(source, [](Color32 pixel) {
        const std::uint8_t level = GrayLevel(pixel);
        return Color32{level, level, level, FULL};
    }));
    return gray;
}

std::shared_ptr<Texture2D> Chop(const Texture2D& source, const Rect& rect) {
    // Fractions are cut off, so a width of 10.9 takes 10 pixels. Position and height are treated
    // alike.
    const auto width = static_cast<int>(rect.width);
    const auto height = static_cast<int>(rect.height);
    auto piece = std::make_shared<Texture2D>(width, height);
    piece->SetPixels32(source.GetPixels32({static_cast<int>(rect.x), static_cast<int>(rect.y), width, height}));
    return piece;
}

void DrawLine(Texture2D& texture, Vec2 p1, Vec2 p2, Color color) {
    // Sets about a hundred points whatever the length, so on a line of 300 pixels they lie some 3
    // pixels apart.
    for (float t = 0; t <= 1; t += LINE_STEP) {
        const Vec2 point = p1 + (p2 - p1) * t;
        texture.SetPixel(static_cast<int>(point.x), static_cast<int>(point.y), color);
    }
}

void RemoveAlpha(Texture2D& texture) {
    texture.SetPixels32(ChangedPixels(texture, [](Color32 pixel) {
        // Only an alpha of exactly 0 becomes 255; a partial one such as 128 is kept.
        return Color32{pixel.r, pixel.g, pixel.b, pixel.a == 0 ? FULL : pixel.a};
    }));
}

void GammaNormalize(Texture2D& texture) {
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const Color color = texture.GetPixel(x, y);
            // The square root lifts dark tones most: 0.25 becomes 0.5, while 0 and 1 stay. The old
            // alpha is replaced by 1.
            texture.SetPixel(x, y, Color{std::sqrt(color.r), std::sqrt(color.g), std::sqrt(color.b), 1});
        }
    }
}

}  // namespace ImageRecognition::ExtensionMethods
