/*
 * Lays an image of the page's outline over the canvas's back layer. Init must come first, as it
 * stores the canvas that SetNewSize reads the texture, size and place from.
 */
#include "painting/kit/OutlineLayerController.h"

#include "engine/canvas/RawImage.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/CanvasController.h"

namespace TuschWerk {

REGISTER_TYPE(OutlineLayerController, Component);

void OutlineLayerController::Init(CanvasController& canvas) {
    m_canvas = &canvas;
    // Lets pointer casts pass through to the back layer, which ScreenCameraController looks for
    // when it decides whether a stroke may begin.
    Owner().AddComponent<RawImage>().RaycastTarget = false;
    SetNewSize();
}

void OutlineLayerController::SetNewSize() {
    const Transform& layer = m_canvas->BackLayerController->GetTransform();
    GetComponent<RawImage>()->SetTexture(m_canvas->OutlineTexture);
    Owner().SetLayer(layer.Owner().Layer());
    Owner().SetAsLastSibling();
    GetTransform().SetSize(layer.Size());
    GetTransform().SetPosition(layer.Position() + FORWARD * m_canvas->OutlineLayerOffset);
}

}  // namespace TuschWerk
