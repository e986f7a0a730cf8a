/*
 * Renders waiting stamps into the back layer's texture and carries out clears once a render is
 * done. `Init` needs the canvas to have its back layer already, since framing takes the size and
 * the texture from it. A clear is only noted by `ClearRenderTexture`; `OnPostRender` empties the
 * command buffer after each render, so no stamp is drawn twice, and then does the clear.
 */
#include "painting/kit/CanvasCameraController.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/CanvasController.h"

namespace TuschWerk {

void CanvasCameraController::Init(CanvasController& canvas) {
    m_canvas = &canvas;
    m_camera = &Owner().GetOrAddComponent<Engine::Camera>();
    m_commandBuffer = std::make_shared<Engine::CommandBuffer>("tuschwerk canvas");
    m_camera->AddCommandBuffer(m_commandBuffer);
    m_camera->OnPostRender.Add({this, &CanvasCameraController::OnPostRender});
    FrameBackLayer();
    Initialized = true;
}

void CanvasCameraController::FrameBackLayer() {
    m_camera->Orthographic = true;
    m_camera->OrthographicSize = m_canvas->BackLayerController->WorldSize().y / 2;
    m_camera->SetAspect(m_canvas->Width / m_canvas->Height);
    m_camera->Clear = ClearFlags::Nothing;
    m_camera->TargetTexture = m_canvas->BackLayerController->RenderTexture();
}

void CanvasCameraController::SetNewSize() {
    FrameBackLayer();
    // Here the page's height decides instead of the layer's world size: a height of 600 gives 300,
    // as the orthographic size is half the height seen.
    m_camera->OrthographicSize = m_canvas->Height / 2;
}

void CanvasCameraController::Refresh() {
    FrameBackLayer();
    const Transform& layer = m_canvas->BackLayerController->GetTransform();
    // The middle of the rectangle is used rather than the layer's position, which lies elsewhere
    // when the pivot is not central. The camera keeps its own depth.
    const Vec2 middle = layer.TransformPoint({layer.LocalRect().Center(), 0});
    GetTransform().SetPosition({middle, GetTransform().Position().z});
}

// A request replaces one that is still waiting, along with its action, which is then never called.
void CanvasCameraController::ClearRenderTexture(Action onCleared, std::shared_ptr<Texture> texture) {
    m_isClearRequested = true;
    m_onClearDone = std::move(onCleared);
    m_clearTexture = std::move(texture);
}

void CanvasCameraController::Flush() { m_camera->Render(); }

Engine::Camera& CanvasCameraController::Camera() const { return *m_camera; }

void CanvasCameraController::OnPostRender() {
    m_commandBuffer->Clear();
    if (std::exchange(m_isClearRequested, false)) {
        ClearTarget();
        // Flag and action are taken out before the call, so the action can ask for another clear
        // and have it last until the next render.
        std::exchange(m_onClearDone, {})();
    }
}

void CanvasCameraController::ClearTarget() {
    RenderTexture& target = *m_camera->TargetTexture;
    // Taken out first, so the texture is let go even when `m_NoBackground` leaves it unused.
    const std::shared_ptr<Texture> given = std::exchange(m_clearTexture, nullptr);
    if (m_NoBackground) {
        target.Clear();
    } else if (given) {
        Graphics::Blit(*given, target);
    } else if (m_canvas->PageConfig->HasStartImage()) {
        Graphics::Blit(*m_canvas->PageConfig->StartImageTexture(), target);
    } else {
        target.Clear(m_canvas->DefaultBGColor);
    }
}

REGISTER_TYPE(CanvasCameraController, Component);

void CanvasCameraController::Reflect(TypeBuilder<CanvasCameraController>& type) {
    type.Field("m_NoBackground", &CanvasCameraController::m_NoBackground);
}

}  // namespace TuschWerk
