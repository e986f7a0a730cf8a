/*
 * Takes screen points to canvas rectangles by casting a ray at the rectangle's plane. The
 * functions build on each other: the world point, then the local point, then the test against the
 * bounds.
 */
#include "engine/canvas/CanvasSpace.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"

namespace Engine::CanvasSpace {

Camera* CameraOf(const SceneObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

Vec2 WorldToScreen(Vec3 world, const Camera* camera) { return camera ? camera->WorldToScreenPoint(world) : world; }

std::optional<Vec3> ScreenToWorld(const Transform& rectangle, Vec2 screen, const Camera* camera) {
    constexpr float EDGE_ON = 1e-5f;
    // On an overlay the world's x and y are pixels, so the ray starts at the pixel itself.
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{Vec3(screen, 0), FORWARD};
    const Mat4& toWorld = rectangle.LocalToWorld();
    const Vec3 normal = glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
    const float approach = glm::dot(ray.direction, normal);
    // The normal is not of unit length, so the limit grows with it. The equal sign also catches a
    // rectangle scaled to nothing, whose normal is zero.
    if (std::abs(approach) <= EDGE_ON * glm::length(normal)) {
        return std::nullopt;
    }
    const float distance = glm::dot(rectangle.Position() - ray.origin, normal) / approach;
    // An overlay's rectangle may lie on either side of z 0, so a negative distance is refused only
    // with a camera.
    return camera && distance < 0 ? std::nullopt : std::optional(ray.At(distance));
}

std::optional<Vec2> ScreenToLocal(const Transform& rectangle, Vec2 screen, const Camera* camera) {
    const auto world = ScreenToWorld(rectangle, screen, camera);
    return world ? std::optional<Vec2>(rectangle.InverseTransformPoint(*world)) : std::nullopt;
}

std::optional<Vec2> ScreenToLocal(const Transform& rectangle, Vec2 screen) {
    return ScreenToLocal(rectangle, screen, CameraOf(rectangle.Owner()));
}

bool Contains(const Transform& rectangle, Vec2 screen, const Camera* camera) {
    const auto point = ScreenToLocal(rectangle, screen, camera);
    return point && rectangle.LocalRect().Contains(*point);
}

}  // namespace Engine::CanvasSpace
