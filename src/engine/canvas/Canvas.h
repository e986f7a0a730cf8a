#pragma once

#include "engine/input/HitOrder.h"
#include "engine/render/Drawable.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Camera;

enum class RenderMode {
    Overlay,  ///< Fills the screen, over all cameras. A world unit is a screen pixel.
    Camera,   ///< Fills its camera's picture, and only that camera sees it. An overlay while it has none.
    World,    ///< Stands where it is put, for every camera that sees its layer.
};
REFLECT_ENUM(RenderMode, Overlay, Camera, World)

/// Draws the graphics on and below its object, in hierarchy order.
///
/// A root canvas that fills a picture sets its own pose and size. A canvas below another takes the
/// mode, camera and scale of the root, and with `OverrideSorting` leaves its ancestors' order and masks.
class Canvas final : public Component, public Drawable, public IHitOrderSource {
public:
    bool OverrideSorting = false;
    int SortingLayer = 0;  ///< An id of SortingLayers.
    int SortingOrder = 0;

    /// Throws when there is no such layer.
    void SetSortingLayerName(std::string_view name);
    std::string SortingLayerName() const;

    RenderMode Mode() const;
    void SetMode(RenderMode mode);
    /// The camera that it fills or, in the world, takes pointers through. None for an overlay.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);

    bool IsRoot() const { return ParentCanvas() == nullptr; }
    const Canvas& Root() const;
    /// Whether it has a place of its own in the drawing order.
    bool SortsItself() const { return OverrideSorting || IsRoot(); }
    /// The nearest canvas that has: this one or an ancestor.
    const Canvas& SortingCanvas() const { return SortsItself() ? *this : ParentCanvas()->SortingCanvas(); }
    /// Screen pixels to a canvas unit, as the root's CanvasScaler has it; 1 without one.
    float ScaleFactor() const;

    /// Fits a root canvas to its picture now. This also happens in every frame, before drawing.
    void Fit();

    /// Whether it and all canvases above it are enabled.
    bool IsShown() const;
    std::optional<SortKey> SortFor(const Camera& camera) const override;
    std::optional<SortKey> SortForOverlay() const override;
    void Draw(DrawContext& context) override;
    int HitSortingLayer() const override { return SortingCanvas().SortingLayer; }
    int HitSortingOrder() const override { return SortingCanvas().SortingOrder; }

    static void Reflect(TypeBuilder<Canvas>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    const Canvas* ParentCanvas() const;
    Vec2 PictureSize() const;

    RenderMode m_mode = RenderMode::Overlay;
    Ref<Camera> m_camera;
    float m_planeDistance = 100;
    std::vector<Vertex> m_quads;  ///< Room to build in, kept from frame to frame.
};

}  // namespace Engine
