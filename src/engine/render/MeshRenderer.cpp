/*
 * Draws the mesh, or a unit square in its place, with the object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/scene/Transform.h"

namespace Engine {

REGISTER_TYPE(MeshRenderer, Renderer);

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) { type.Field("mesh", &MeshRenderer::m_mesh); }

void MeshRenderer::DrawWith(DrawContext& context, const Material& material) {
    // No texture of its own is passed, which leaves the choice to the material.
    const DrawState state = StateFor(nullptr, material);
    if (m_mesh) {
        context.DrawTriangles(m_mesh->Vertices, m_mesh->Indices, state, GetTransform().LocalToWorld());
    } else {
        // From -0.5 with a width of 1, the square is centred on the object.
        context.DrawQuads(MakeQuad({-0.5f, -0.5f, 1, 1}), state, GetTransform().LocalToWorld());
    }
}

}  // namespace Engine
