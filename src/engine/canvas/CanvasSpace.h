#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace Engine

/// Between screen pixels and the rectangles of a canvas. No camera stands for an overlay.
namespace Engine::CanvasSpace {

/// The camera of the canvas that the object is on.
Camera* CameraOf(const SceneObject& object);

Vec2 WorldToScreen(Vec3 world, const Camera* camera);
/// The point of the rectangle's plane under a screen point. None when the plane is edge on or behind the camera.
std::optional<Vec3> ScreenToWorld(const Transform& rectangle, Vec2 screen, const Camera* camera);
/// The same in the rectangle's own space.
std::optional<Vec2> ScreenToLocal(const Transform& rectangle, Vec2 screen, const Camera* camera);
/// The same through the camera of its own canvas.
std::optional<Vec2> ScreenToLocal(const Transform& rectangle, Vec2 screen);
bool Contains(const Transform& rectangle, Vec2 screen, const Camera* camera);

}  // namespace Engine::CanvasSpace
