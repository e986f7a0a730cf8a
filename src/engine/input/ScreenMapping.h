#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Camera;

/// A camera's texture is taken to be shown across the whole screen. 1 for the screen itself and for no camera.
Vec2 CameraPixelsPerScreenPixel(const Camera* camera);

}  // namespace Engine
