#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace Engine {
class Texture2D;
}

/// Texture operations of the recognisers. Those that compare thumbnails are in thumbnails/Thumbnails.h.
namespace ImageRecognition::ExtensionMethods {

/// The brightness of a pixel from 0 to 1, whatever its alpha.
float Luminance(Engine::Color32 pixel);

/// The brightness as a byte, rounded down. Transparent black is bare paper and counts as white; the faintest black ink
/// is fully black.
std::uint8_t GrayLevel(Engine::Color32 pixel);

/// A copy of another size: pixel (x, y) is one bilinear read at (x / width, y / height).
std::shared_ptr<Engine::Texture2D> ResizeVersion(const Engine::Texture2D& source, int width, int height);

/// An opaque copy with every pixel at its GrayLevel.
std::shared_ptr<Engine::Texture2D> GetGrayScaleVersion(const Engine::Texture2D& source);

/// A copy of the pixels in `rect`, which is truncated to whole pixels and must lie inside the texture.
std::shared_ptr<Engine::Texture2D> Chop(const Engine::Texture2D& source, const Engine::Rect& rect);

/// Sets 101 evenly spaced pixels along the segment.
void DrawLine(Engine::Texture2D& texture, Engine::Vec2 p1, Engine::Vec2 p2, Engine::Color color);

/// Makes every fully transparent pixel opaque, keeping its colour.
void RemoveAlpha(Engine::Texture2D& texture);

/// Replaces red, green and blue by their square roots, and makes the texture opaque.
void GammaNormalize(Engine::Texture2D& texture);

}  // namespace ImageRecognition::ExtensionMethods
