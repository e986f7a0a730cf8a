#pragma once

#include <memory>

#include "painting/kit/TuschWerk.h"
#include "services/input/CursorHover.h"

namespace Engine {
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace TuschWerk {

class CanvasController;

/// The picture that is being painted, and the image that shows it.
class BackLayerController : public Component, public ICursorHoverable {
public:
    /// Takes the parent and the rectangle of `relative`, and the pixels of `cloneFrom`; either may be none.
    void Init(CanvasController& canvas, const Transform* relative, const BackLayerController* cloneFrom = nullptr);
    /// Starts a new, empty texture of the canvas's render size.
    void SetNewSize() { UpdateMeshSize(nullptr); }
    void ClearRenderTexture();
    /// Shows the layer a second time, beside itself.
    void SetDebugActive(bool isActive);

    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return m_renderTex; }
    void SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture);
    RawImage& Image() const;
    Vec2 WorldSize() const;

    HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType::PuzzlePaint; }

private:
    void UpdateMeshSize(const BackLayerController* cloneFrom);

    Ref<CanvasController> m_canvas;
    std::shared_ptr<Engine::RenderTexture> m_renderTex;
    Ref<RawImage> m_image;
    Ref<RawImage> m_debugImage;
};

}  // namespace TuschWerk
