#pragma once

#include <memory>

#include "painting/kit/TuschWerk.h"

namespace Engine {
class Camera;
class CommandBuffer;
class Texture;
}  // namespace Engine

namespace TuschWerk {

class CanvasController;

/// The camera that draws each frame's stamps into the back layer, once, and never clears it unasked.
class CanvasCameraController : public Component {
public:
    bool Initialized = false;

    void Init(CanvasController& canvas);
    void SetNewSize();
    /// Frames the back layer anew, after it has moved or been replaced.
    void Refresh();
    /// Asks for a clear after the next render, to `texture` or else the page's start image. The last request wins.
    void ClearRenderTexture(Action onCleared, std::shared_ptr<Texture> texture = nullptr);
    /// Draws the stamps that are waiting for this frame's render now.
    void Flush();

    Engine::Camera& Camera() const;
    Engine::CommandBuffer& CommandBuffer() const { return *m_commandBuffer; }

    static void Reflect(TypeBuilder<CanvasCameraController>& type);

private:
    void FrameBackLayer();
    void OnPostRender();
    void ClearTarget();

    Ref<Engine::Camera> m_camera;
    Ref<CanvasController> m_canvas;
    bool m_NoBackground = false;  ///< Every clear is to transparent.
    std::shared_ptr<Engine::CommandBuffer> m_commandBuffer;
    bool m_isClearRequested = false;
    Action m_onClearDone;
    std::shared_ptr<Texture> m_clearTexture;
};

}  // namespace TuschWerk
