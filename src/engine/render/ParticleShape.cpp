/*
 * Picks a random position, direction and tint for a new particle. Without a texture the point
 * comes from a box, ellipse or sphere; with one it comes from a sufficiently opaque pixel, and the
 * shape's type plays no part.
 */
#include "engine/render/ParticleShape.h"

#include "engine/core/Random.h"
#include "engine/core/Reflection.h"

namespace Engine {
namespace {

constexpr std::uint8_t MIN_ALPHA = 128;
/// Random guesses find a filled pixel quickly in all but the sparsest pictures.
constexpr int MAX_GUESSES = 256;

float RandomOffset() { return Random::Range(-0.5f, 0.5f); }

/// The index of a random pixel that is opaque enough.
std::optional<int> PickFilledPixel(std::span<const Color32> pixels) {
    const int count = static_cast<int>(pixels.size());
    int index = 0;
    for (int guess = 0; guess < MAX_GUESSES; ++guess) {
        index = Random::Range(0, count);
        if (pixels[index].a >= MIN_ALPHA) {
            return index;
        }
    }
    // If 1% of the pixels are filled, all guesses miss in about 8% of calls. This walk from the
    // last guess then visits each other pixel once, wrapping at the end, so none is overlooked:
    // from 3 of 5 it tries 4, 0, 1, 2.
    for (int step = 1; step < count; ++step) {
        if (pixels[(index + step) % count].a >= MIN_ALPHA) {
            return (index + step) % count;
        }
    }
    return std::nullopt;
}

}  // namespace

void ParticleShape::Reflect(TypeBuilder<ParticleShape>& type) {
    type.Field("type", &ParticleShape::Type)
        .Field("size", &ParticleShape::Size)
        .Field("direction", &ParticleShape::Direction)
        .Field("spread", &ParticleShape::Spread)
        .Field("shapeTexture", &ParticleShape::ShapeTexture)
        .Field("takesTextureColor", &ParticleShape::TakesTextureColor);
}

std::optional<ParticleShape::Birth> ParticleShape::Sample() const {
    // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
    const float angle = glm::radians(Direction + Spread * RandomOffset());
    const Vec3 direction(std::cos(angle), std::sin(angle), 0);
    return ShapeTexture ? SampleTexture(direction) : Birth{RandomPoint() * Size, direction, Color::White()};
}

Vec3 ParticleShape::RandomPoint() const {
    // Points outside the radius are drawn again, which keeps the rest evenly spread. About 79% of
    // tries pass for an ellipse and 52% for a sphere.
    while (true) {
        const Vec3 point{RandomOffset(), RandomOffset(), Type == ParticleShapeType::Ellipse ? 0 : RandomOffset()};
        if (Type == ParticleShapeType::Box || glm::length(point) <= 0.5f) {
            return point;
        }
    }
}

std::optional<ParticleShape::Birth> ParticleShape::SampleTexture(Vec3 direction) const {
    const auto pixels = ShapeTexture->GetPixels32();
    const auto index = PickFilledPixel(pixels);
    if (!index) {
        return std::nullopt;
    }
    const Vec2 pixel(*index % ShapeTexture->Width(), *index / ShapeTexture->Width());
    // In a texture 4 pixels wide, column 0 has its centre at 0.125, which becomes -0.375 of the
    // size.
    const Vec2 offset = (pixel + 0.5f) / ShapeTexture->Size() - 0.5f;
    // Alpha only decides where particles are born, so it doesn't also make them fainter.
    const Color tint = TakesTextureColor ? pixels[*index].ToColor().WithAlpha(1) : Color::White();
    return Birth{Vec3(offset, 0) * Size, direction, tint};
}

}  // namespace Engine
