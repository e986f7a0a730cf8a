/*
 * Queues meshes and renderers as commands and replays them in order into a draw context. Replaying
 * leaves the queue as it is, so the same draws recur until it is cleared.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& toWorld, std::shared_ptr<Material> material) {
    m_commands.push_back({std::move(mesh), toWorld, nullptr, std::move(material)});
}

void CommandBuffer::DrawRenderer(Renderer& renderer, std::shared_ptr<Material> material) {
    // The matrix is a filler, as `Execute()` reads it for meshes alone.
    m_commands.push_back({nullptr, Mat4(1), &renderer, std::move(material)});
}

void CommandBuffer::Execute(DrawContext& context) const {
    for (const Command& command : m_commands) {
        // A null mesh queued by `DrawMesh()` matches neither branch and draws nothing.
        if (command.Shape) {
            context.DrawTriangles(command.Shape->Vertices, command.Shape->Indices, {nullptr, command.Surface.get()},
                                  command.ToWorld);
        } else if (command.Source) {
            command.Source->DrawWith(context, command.Surface ? *command.Surface : *command.Source->GetMaterial());
        }
    }
}

}  // namespace Engine
