#pragma once

#include "engine/render/Texture2D.h"

namespace Engine {

enum class ParticleShapeType { Box, Ellipse, Sphere };
REFLECT_ENUM(ParticleShapeType, Box, Ellipse, Sphere)

/// Where particles are born, around the emitter's origin, and which way they set off.
class ParticleShape {
public:
    struct Birth {
        Vec3 Position;
        Vec3 Direction;
        Color Tint;
    };

    ParticleShapeType Type = ParticleShapeType::Box;
    Vec3 Size{0};
    float Direction = 90;  ///< Degrees in the XY plane: 0 is right and 90 is up.
    float Spread = 360;    ///< The whole width of the fan around that direction.
    /// Stretched over the size: particles are born only where it is at least half opaque.
    std::shared_ptr<Texture2D> ShapeTexture;
    bool TakesTextureColor = true;

    /// A random birth. None when the texture has no pixel that is opaque enough.
    std::optional<Birth> Sample() const;

    static void Reflect(TypeBuilder<ParticleShape>& type);

private:
    /// Within half a unit of the origin.
    Vec3 RandomPoint() const;
    std::optional<Birth> SampleTexture(Vec3 direction) const;
};

}  // namespace Engine
