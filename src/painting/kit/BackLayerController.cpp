/*
 * Keeps a render texture for the canvas and shows it through a RawImage on its own object. Init
 * must come first, as it sets the canvas and the image that other methods rely on. New textures go
 * through SetRenderTexture, which keeps the image and the optional debug view on the same one.
 */
#include "painting/kit/BackLayerController.h"

#include "engine/canvas/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "painting/kit/CanvasController.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/util/RectTransformHelper.h"

namespace TuschWerk {

REGISTER_TYPE(BackLayerController, Component);

void BackLayerController::Init(CanvasController& canvas, const Transform* relative,
                               const BackLayerController* cloneFrom) {
    // Only a pointer is kept, so the canvas must outlive its use here.
    m_canvas = &canvas;
    if (relative) {
        // Makes this a sibling of relative before the rectangle is copied, so that both are laid
        // out against the same parent.
        Owner().SetParent(relative->Owner().Parent(), Keep::Local);
        Owner().SetLayer(relative->Owner().Layer());
        RectTransformHelper::CopyValue(*relative, GetTransform());
    } else {
        GetTransform().SetSize({canvas.Width, canvas.Height});
    }
    // Needed before UpdateMeshSize, which hands the new texture to this image.
    m_image = &Owner().GetOrAddComponent<RawImage>();
    UpdateMeshSize(cloneFrom);
}

void BackLayerController::UpdateMeshSize(const BackLayerController* cloneFrom) {
    // A clone takes over the other layer's texture as it is, and the canvas size is not consulted.
    if (cloneFrom && cloneFrom->m_renderTex) {
        SetRenderTexture(cloneFrom->m_renderTex->Clone());
        return;
    }
    // Rounded up, so that 1023.2 gives 1024 pixels and no part is cut off.
    const IVec2 size(glm::ceil(m_canvas->RenderTextureSize));
    SetRenderTexture(RenderTextureHelper::CreateRT(size.x, size.y));
    m_renderTex->SetFilter(FilterMode::Point);
    m_renderTex->SetName(Owner().Name());
}

void BackLayerController::SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture) {
    m_renderTex = std::move(texture);
    m_image->SetTexture(m_renderTex);
    if (m_debugImage) {
        m_debugImage->SetTexture(m_renderTex);
    }
}

void BackLayerController::ClearRenderTexture() { m_canvas->ClearCanvas(); }

void BackLayerController::SetDebugActive(bool isActive) {
    // The view is made on first activation; switching it off before then does nothing.
    if (isActive && !m_debugImage) {
        m_debugImage = &SceneObject::Create("backlayerDebugBT", &Owner()).AddComponent<RawImage>();
        m_debugImage->Owner().SetLayer(Owner().Layer());
        m_debugImage->SetTexture(m_renderTex);
        m_debugImage->GetTransform().SetSize(GetTransform().Size());
        // Shifts the view by one layer width, so for a width of 800 it is at x = 800. Position and
        // size are set only here and do not follow a later resize.
        m_debugImage->GetTransform().SetAnchoredPosition({GetTransform().Size().x, 0});
    }
    if (m_debugImage) {
        m_debugImage->Owner().SetActive(isActive);
    }
}

RawImage& BackLayerController::Image() const { return *m_image; }

Vec2 BackLayerController::WorldSize() const {
    const auto corners = GetTransform().WorldCorners();
    // Corners 0 and 2 are diagonal, so (1, 1) and (4, 3) give (3, 2). This equals width and height
    // only while the rectangle is not rotated.
    return corners[2] - corners[0];
}

}  // namespace TuschWerk
