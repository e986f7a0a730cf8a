#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Vertex.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// Triangles in an object's own space. It may be changed at any time.
class Mesh : public Asset {
public:
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;  ///< Three for each triangle.

    /// A rectangle of this size around the origin, showing the whole texture.
    static std::shared_ptr<Mesh> CreateQuad(Vec2 size = Vec2(1));
    /// Makes the mesh this one quad.
    void SetQuad(const Quad& quad);

    void OnLoaded() override;
    static void Reflect(TypeBuilder<Mesh>& type);
};

}  // namespace Engine
