/*
 * Converts points between world, viewport and screen, builds the camera's matrices and rays, and
 * draws its picture. The conversions go through viewport coordinates and rest on `HalfExtentAt()`,
 * while pixel sizes come from the current target, a texture or the screen. Enabling the camera
 * enters it in `RenderPipeline`, and `Render()` draws it on demand. A draw runs in a fixed order:
 * clear, drawables, command buffers, then bloom.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Bloom.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Transform.h"

namespace Engine {

REGISTER_TYPE(Camera, Component);

// The aspect override, the command buffers and `OnPostRender` are not listed here.
void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::Orthographic)
        .Field("orthographicSize", &Camera::OrthographicSize)
        .Field("fieldOfView", &Camera::FieldOfView)
        .Field("nearClip", &Camera::NearClip)
        .Field("farClip", &Camera::FarClip)
        .Field("depth", &Camera::Depth)
        .Field("cullingMask", &Camera::CullingMask)
        .Field("clear", &Camera::Clear)
        .Field("backgroundColor", &Camera::BackgroundColor)
        .Field("viewport", &Camera::Viewport)
        .Field("targetTexture", &Camera::TargetTexture);
}

std::vector<Camera*> Camera::All() { return RenderPipeline::Get().Cameras(); }

// Null when no enabled camera has the tag; among several, the first in drawing order wins.
Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->Owner().Tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

// An override of 0 or less counts as unset. Without one, the left half of a 1920x1080 target gives
// 960 / 1080, about 0.89.
float Camera::Aspect() const {
    const Vec2 size = GetPixelRect().Size();
    return m_aspect > 0 ? m_aspect : size.x / size.y;
}

// May hold fractions of a pixel; `Draw()` does the rounding.
Rect Camera::GetPixelRect() const {
    return Rect::FromCorners(Viewport.Min() * TargetSize(), Viewport.Max() * TargetSize());
}

// Stores shares of the present target, so the viewport scales along if the target's size changes
// later.
void Camera::SetPixelRect(const Rect& pixels) {
    Viewport = Rect::FromCorners(pixels.Min() / TargetSize(), pixels.Max() / TargetSize());
}

// The target texture is shared, not duplicated, so both cameras then draw into the same one. A new
// setting has to be added here by hand, or copies will lack it.
void Camera::CopyFrom(const Camera& other) {
    Orthographic = other.Orthographic;
    OrthographicSize = other.OrthographicSize;
    FieldOfView = other.FieldOfView;
    NearClip = other.NearClip;
    FarClip = other.FarClip;
    Depth = other.Depth;
    CullingMask = other.CullingMask;
    Clear = other.Clear;
    BackgroundColor = other.BackgroundColor;
    Viewport = other.Viewport;
    TargetTexture = other.TargetTexture;
    m_aspect = other.m_aspect;
    Owner().SetLayer(other.Owner().Layer());
    GetTransform().SetPosition(other.GetTransform().Position());
    GetTransform().SetRotation(other.GetTransform().Rotation());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    return Vec3(ViewportToScreenPoint(viewport), viewport.z);
}

// With a field of view of 90 degrees, a point 10 ahead and 5 up has a half height of 10, a share
// of 0.5 and so a viewport y of 0.75. In perspective, a point level with the camera has no extent
// to divide by and lands at the centre. Behind the camera the extent is negative, which mirrors x
// and y, so check z before using them.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    const Vec2 halfExtent = HalfExtentAt(local.z);
    const Vec2 share = halfExtent.y != 0 ? Vec2(local) / halfExtent : Vec2(0);
    return Vec3(share * 0.5f + 0.5f, local.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(Vec3(ScreenToViewportPoint(screen), screen.z));
}

// Undoes `WorldToViewportPoint()`, with z as the distance ahead. In perspective a z of 0 gives the
// camera's own position whatever x and y are.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    const Rect pixels = GetPixelRect();
    return (screen - pixels.Min()) / pixels.Size();
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    const Rect pixels = GetPixelRect();
    return pixels.Min() + viewport * pixels.Size();
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// In perspective the direction runs through the point's place on a plane at distance 1; in
// orthographic view all rays are parallel. Rotation keeps the length, so normalizing beforehand is
// enough.
Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Vec3 direction = Orthographic ? FORWARD : Vec3((viewport * 2.0f - 1.0f) * HalfExtentAt(1), 1);
    return {ViewportToWorldPoint(Vec3(viewport, NearClip)), GetTransform().Rotation() * glm::normalize(direction)};
}

float Camera::DepthOf(Vec3 world) const {
    return glm::dot(world - GetTransform().Position(), GetTransform().Forward());
}

// `glm::translate` multiplies on the right, so a point is first moved relative to the camera and
// then turned.
Mat4 Camera::WorldToCamera() const {
    return glm::translate(glm::mat4_cast(glm::inverse(GetTransform().Rotation())), -GetTransform().Position());
}

Mat4 Camera::Projection() const {
    if (!Orthographic) {
        return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
    }
    // Orthographic extents are the same at every distance, so 0 serves as well as another.
    const Vec2 half = HalfExtentAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

// Null is dropped here, which lets `Draw()` use each buffer without a test. A buffer added twice
// draws twice, and removing it takes out both.
void Camera::AddCommandBuffer(std::shared_ptr<CommandBuffer> buffer) {
    if (buffer) {
        m_commandBuffers.push_back(std::move(buffer));
    }
}

void Camera::RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer) { std::erase(m_commandBuffers, buffer); }

// `OnPostRender` is raised even when an empty viewport made `Draw()` return early.
void Camera::Render() {
    RenderPipeline::Get().CatchUp(Target());
    Draw();
    OnPostRender.Invoke();
}

void Camera::OnEnable() { RenderPipeline::Get().AddCamera(*this); }

void Camera::OnDisable() { RenderPipeline::Get().RemoveCamera(*this); }

void Camera::Draw() {
    RenderTexture& target = Target();
    // Rounds the corners rather than the size, so that neighbouring viewports meet without a gap:
    // an edge at 0.3 of 1366 pixels, 409.8, becomes 410 for both.
    const IVec2 low(glm::round(GetPixelRect().Min()));
    const IVec2 high(glm::round(GetPixelRect().Max()));
    const PixelRect viewport{low.x, low.y, high.x - low.x, high.y - low.y};
    if (viewport.IsEmpty()) {
        return;
    }
    {
        // The context may hold its draws back until it is destroyed, so this block must close
        // before bloom works on the target.
        DrawContext context(target, viewport, Projection() * WorldToCamera(), this);
        if (!TargetTexture && RenderPipeline::Get().TakeScreenClear(viewport)) {
            context.Clear(Color::Black());
        }
        if (Clear == ClearFlags::SolidColor) {
            // The screen is cleared opaque, while a texture keeps the background's own alpha and
            // can stay transparent.
            context.Clear(TargetTexture ? BackgroundColor : BackgroundColor.WithAlpha(1));
        }
        RenderPipeline::Get().Drawables().Draw(context);
        for (const auto& buffer : m_commandBuffers) {
            buffer->Execute(context);
        }
    }
    // Bloom receives the whole target, not just this camera's viewport.
    if (Bloom* bloom = GetComponent<Bloom>(); bloom != nullptr && bloom->IsEnabled()) {
        bloom->Apply(target);
    }
}

RenderTexture& Camera::Target() const { return TargetTexture ? *TargetTexture : RenderPipeline::Get().ScreenTexture(); }

Vec2 Camera::TargetSize() const { return Target().Size(); }

// At distance 10 with a field of view of 60, half the height is 10 * tan(30°), about 5.77.
// Orthographic cameras ignore the distance.
Vec2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return Vec2(halfHeight * Aspect(), halfHeight);
}

}  // namespace Engine
