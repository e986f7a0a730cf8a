/*
 * Builds textured quads and registers the vertex fields that reflection can reach.
 */
#include "engine/render/Vertex.h"

#include "engine/core/Reflection.h"

namespace Engine {

void Vertex::Reflect(TypeBuilder<Vertex>& type) {
    type.Field("position", &Vertex::Position).Field("uv", &Vertex::Uv).Field("tint", &Vertex::Tint);
}

Quad MakeQuad(const Rect& rect, const Rect& uv, Color32 tint) {
    // Share (0, 1) takes the least x and the greatest y, in both rect and uv.
    const auto corner = [&](Vec2 share) {
        return Vertex{Vec3(rect.Min() + rect.Size() * share, 0), uv.Min() + uv.Size() * share, tint};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

}  // namespace Engine
