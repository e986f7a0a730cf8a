#pragma once

#include <array>

#include "engine/render/Texture2D.h"

namespace Engine {

/// A place as seen from its middle: the six square faces of a cube.
/// As a resource it is a folder that holds one PNG for each face, named as in FACES.
class Panorama : public Asset {
public:
    /// A face's name, and the world directions of its centre and of its top edge.
    struct Face {
        const char* Name;
        Vec3 Forward;
        Vec3 Up;
    };
    static constexpr std::array<Face, 6> FACES{{
        {"front", {0, 0, 1}, {0, 1, 0}},
        {"right", {1, 0, 0}, {0, 1, 0}},
        {"back", {0, 0, -1}, {0, 1, 0}},
        {"left", {-1, 0, 0}, {0, 1, 0}},
        {"up", {0, 1, 0}, {0, 0, -1}},
        {"down", {0, -1, 0}, {0, 0, 1}},
    }};

    /// In the order of FACES.
    using Textures = std::array<std::shared_ptr<Texture2D>, FACES.size()>;

    explicit Panorama(Textures textures) : m_textures(std::move(textures)) {}

    const Textures& FaceTextures() const { return m_textures; }

private:
    Textures m_textures;
};

}  // namespace Engine
