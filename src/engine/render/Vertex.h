#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// One corner of a triangle. The colour has straight alpha and multiplies the texture.
struct Vertex {
    Vec3 Position{0};
    Vec2 Uv{0};
    Color32 Tint{255, 255, 255, 255};
    Vec2 Uv2{0};
    Vec2 Uv3{0};

    static void Reflect(TypeBuilder<Vertex>& type);
};

/// Corners in the order bottom left, top left, top right, bottom right.
using Quad = std::array<Vertex, 4>;

/// A rectangle in the plane z = 0 that shows the part `uv` of a texture.
Quad MakeQuad(const Rect& rect, const Rect& uv = Rect(0, 0, 1, 1), Color32 tint = Color32(255, 255, 255, 255));

}  // namespace Engine
