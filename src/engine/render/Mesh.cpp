/*
 * Builds quads as indexed triangles and checks the indices of loaded meshes.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Reflection.h"

namespace Engine {

REGISTER_TYPE(Mesh, Asset);

void Mesh::Reflect(TypeBuilder<Mesh>& type) {
    type.Field("vertices", &Mesh::Vertices).Field("indices", &Mesh::Indices);
}

std::shared_ptr<Mesh> Mesh::CreateQuad(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetQuad(MakeQuad(Rect::FromCorners(-size / 2.0f, size / 2.0f)));
    return mesh;
}

void Mesh::SetQuad(const Quad& quad) {
    Vertices.assign(quad.begin(), quad.end());
    // The two triangles share the diagonal from corner 0 to corner 2.
    Indices = {0, 1, 2, 0, 2, 3};
}

// With four vertices, index 3 passes and 4 throws. An empty mesh passes.
void Mesh::OnLoaded() {
    const bool namesMissingVertex = std::ranges::any_of(Indices, [&](auto index) { return index >= Vertices.size(); });
    if (Indices.size() % 3 != 0 || namesMissingVertex) {
        throw std::runtime_error("the indices must name three existing vertices for each triangle");
    }
}

}  // namespace Engine
