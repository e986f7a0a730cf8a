#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Measure {

/// The least that a frame can cost on this machine, which the other frames are measured against.
class FloorFrame {
public:
    FloorFrame();

    /// A clear, one blended and filtered full-screen quad, and the wait for it.
    void Draw();

private:
    Engine::Texture2D m_picture;
    Engine::RenderTexture m_target;
};

}  // namespace Measure
