#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a mesh with its material. Without a mesh, it shows a square one unit wide.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    void DrawWith(DrawContext& context, const Material& material) override;
    static void Reflect(TypeBuilder<MeshRenderer>& type);

private:
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace Engine
