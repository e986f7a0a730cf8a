/*
 * Sets up a camera after the model of the canvas camera, fits it to the viewer's view and eases it
 * towards wherever `MoveTo` points. `Init` has to come first, as it stores the camera and canvas
 * that the rest works on. `Frame` records the full size that limits the zoom in `MoveTo`, and
 * `Update` carries out the motion.
 */
#include "painting/kit/CameraSizeHandler.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "painting/kit/CanvasController.h"

namespace TuschWerk {

namespace {

// In degrees, indexed by `CameraOrientation`, so the entries must keep the order of that enum.
constexpr std::array<float, 4> ROLL_BY_ORIENTATION{0, 180, 90, -90};
constexpr float EASING_PER_SECOND = 12;

}  // namespace

void CameraSizeHandler::Init(Camera& camera, CanvasController& canvas) {
    m_camera = &camera;
    m_canvas = &canvas;
    const Camera& model = canvas.CanvasCameraController->Camera();
    camera.Orthographic = true;
    camera.OrthographicSize = model.OrthographicSize;
    camera.NearClip = model.NearClip;
    camera.FarClip = model.FarClip;
    camera.TargetTexture = nullptr;
    camera.BackgroundColor = BackgroundColor;
    camera.GetTransform().SetEulerAngles({0, 0, ROLL_BY_ORIENTATION.at(static_cast<int>(Orientation))});
    Frame();
}

void CameraSizeHandler::Frame() {
    const auto* shownOn = m_canvas->GetComponentInParent<Canvas>();
    if (const Camera* viewer = shownOn ? shownOn->Root().GetCamera() : nullptr) {
        m_camera->SetAspect(viewer->Aspect());
        m_camera->OrthographicSize = viewer->OrthographicSize;
    }
    m_fullSize = m_camera->OrthographicSize;
    m_camera->Viewport = ViewPortRect;
    const Rect pixels = m_camera->GetPixelRect();
    // The pixels are read after the viewport is set, so the offsets are taken from `ViewPortRect`:
    // offsets of 10 left and 20 right turn 0 to 1000 into 10 to 980.
    m_camera->SetPixelRect(Rect::FromCorners(pixels.Min() + Vec2(ViewPortOffset),
                                             pixels.Max() - Vec2(ViewPortOffset.z, ViewPortOffset.w)));
}

void CameraSizeHandler::MoveTo(Vec2 position, float orthographicSize) {
    const Vec2 middle = m_canvas->GetTransform().Position();
    const Vec2 half = m_canvas->WorldSpaceSize / 2.f;
    // A full size of 10 and a limit of 500 percent give 2. Below 100 percent the full size is
    // taken, because `std::clamp` needs a lower bound that is not above the upper one.
    const float smallest = std::min(m_fullSize, m_fullSize * 100 / m_canvas->CamMaxZoomInPercent);
    m_goal =
        Vec3(glm::clamp(position, middle - half, middle + half), std::clamp(orthographicSize, smallest, m_fullSize));
}

void CameraSizeHandler::Update() {
    if (!m_goal) {
        return;
    }
    const Vec3 place = m_camera->GetTransform().Position();
    // At 60 frames a second, each update covers 0.2 of the way that is left. The goal stays set
    // after arrival.
    const Vec3 view = Lerp(Vec3(Vec2(place), m_camera->OrthographicSize), *m_goal, EASING_PER_SECOND * Time::Delta());
    m_camera->GetTransform().SetPosition({Vec2(view), place.z});
    m_camera->OrthographicSize = view.z;
}

void CameraSizeHandler::Reflect(TypeBuilder<CameraSizeHandler>& type) {
    type.Field("Orientation", &CameraSizeHandler::Orientation)
        .Field("BackgroundColor", &CameraSizeHandler::BackgroundColor)
        .Field("ViewPortRect", &CameraSizeHandler::ViewPortRect)
        .Field("ViewPortOffset", &CameraSizeHandler::ViewPortOffset);
}

}  // namespace TuschWerk
