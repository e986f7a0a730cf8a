#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/system/Screen.h"

namespace Engine {

REGISTER_TYPE(Canvas, Component);

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Field("mode", &Canvas::m_mode)
        .Field("camera", &Canvas::m_camera)
        .Field("planeDistance", &Canvas::m_planeDistance)
        .Field("overrideSorting", &Canvas::OverrideSorting)
        .Property("sortingLayer", &Canvas::SortingLayerName, &Canvas::SetSortingLayerName)
        .Field("sortingOrder", &Canvas::SortingOrder);
}

void Canvas::SetSortingLayerName(std::string_view name) { SortingLayer = SortingLayers::IdOf(name); }

std::string Canvas::SortingLayerName() const { return SortingLayers::NameOf(SortingLayer); }

RenderMode Canvas::Mode() const {
    const Canvas& root = Root();
    return root.m_mode == RenderMode::Camera && !root.m_camera ? RenderMode::Overlay : root.m_mode;
}

void Canvas::SetMode(RenderMode mode) {
    m_mode = mode;
    Fit();
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    return root.m_mode == RenderMode::Overlay ? nullptr : root.m_camera.Get();
}

void Canvas::SetCamera(Camera* camera) {
    m_camera = camera;
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    m_planeDistance = distance;
    Fit();
}

const Canvas* Canvas::ParentCanvas() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* parent = ParentCanvas();
    return parent ? parent->Root() : *this;
}

bool Canvas::IsShown() const {
    const Canvas* parent = ParentCanvas();
    return IsActiveAndEnabled() && (!parent || parent->IsShown());
}

Vec2 Canvas::PictureSize() const {
    const Camera* camera = GetCamera();
    return glm::max(camera ? camera->GetPixelRect().Size() : Screen::Size(), Vec2(1));
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() && Mode() != RenderMode::World ? scaler->ScaleFor(PictureSize()) : 1;
}

void Canvas::Fit() {
    if (m_mode == RenderMode::World || !IsRoot()) {
        return;
    }
    Vec3 centre(PictureSize() / 2.0f, 0);
    Quat rotation = NO_ROTATION;
    float worldHeight = PictureSize().y;
    if (const Camera* camera = GetCamera()) {
        const Transform& eye = camera->GetTransform();
        centre = eye.Position() + eye.Forward() * m_planeDistance;
        rotation = eye.Rotation();
        const float slope = std::tan(glm::radians(camera->FieldOfView) / 2);
        worldHeight = 2 * (camera->Orthographic ? camera->OrthographicSize : m_planeDistance * slope);
    }

    Transform& transform = GetTransform();
    const Vec2 size = PictureSize() / ScaleFactor();
    const Vec3 parentScale = transform.Parent() ? transform.Parent()->WorldScale() : Vec3(1);
    transform.SetPivot(Vec2(0.5f));
    transform.SetSize(size);
    transform.SetLocalScale(Vec3(worldHeight / size.y) / parentScale);
    transform.SetRotation(rotation);
    transform.SetPosition(centre);
}

std::optional<SortKey> Canvas::SortFor(const Camera& camera) const {
    const bool isSeen = Mode() == RenderMode::World ? camera.SeesLayer(Root().Owner().Layer()) : GetCamera() == &camera;
    if (!isSeen || !SortsItself() || !IsShown()) {
        return std::nullopt;
    }
    return SortKey{SortingLayer, SortingOrder, camera.DepthOf(GetTransform().Position())};
}

std::optional<SortKey> Canvas::SortForOverlay() const {
    if (Mode() != RenderMode::Overlay || !SortsItself() || !IsShown()) {
        return std::nullopt;
    }
    return SortKey{SortingLayer, SortingOrder};
}

void Canvas::Draw(DrawContext& context) {
    CanvasPainter(context, m_quads).Paint(Owner(), CanvasGroup::EffectOn(Owner().Parent()).Alpha);
}

void Canvas::OnCreate() {
    Runtime::Service<CanvasSystem>().Add(*this);
    Fit();
}

void Canvas::OnEnable() {
    Fit();
    ShowDrawable();
}

void Canvas::OnDisable() { HideDrawable(); }

void Canvas::OnParentChanged() { Fit(); }

}  // namespace Engine
