#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class DrawContext;
class Material;
class Mesh;
class Renderer;

/// Draws that a camera makes after everything else, whatever its culling mask.
/// Meshes and materials are read when the camera renders, not when they are queued.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    /// Consecutive meshes with one material are drawn as one batch. No material: the default.
    void DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& toWorld, std::shared_ptr<Material> material);
    /// Draws the renderer even when it is disabled. No material: its own.
    void DrawRenderer(Renderer& renderer, std::shared_ptr<Material> material = nullptr);

    void Clear() { m_commands.clear(); }
    std::size_t Count() const { return m_commands.size(); }

    void Execute(DrawContext& context) const;

private:
    /// Either a mesh with its place, or a renderer.
    struct Command {
        std::shared_ptr<Mesh> Shape;
        Mat4 ToWorld;
        Ref<Renderer> Source;
        std::shared_ptr<Material> Surface;
    };

    std::string m_name;
    std::vector<Command> m_commands;
};

}  // namespace Engine
