/*
 * Gives the factor, for each axis, that takes a screen point to a pixel of a camera's texture.
 */
#include "engine/input/ScreenMapping.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/system/Screen.h"

namespace Engine {

Vec2 CameraPixelsPerScreenPixel(const Camera* camera) {
    if (!camera || !camera->TargetTexture) {
        return Vec2(1);
    }
    // A 512 by 512 texture on a 1024 by 2048 screen gives (0.5, 0.25).
    return Vec2(camera->TargetTexture->Width(), camera->TargetTexture->Height()) / Screen::Size();
}

}  // namespace Engine
