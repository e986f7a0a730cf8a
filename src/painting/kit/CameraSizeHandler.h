#pragma once

#include <optional>

#include "painting/kit/TuschWerk.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace TuschWerk {

class CanvasController;

enum class CameraOrientation { Horizontal, Horizontal180, Vertical90, VerticalMinus90 };
REFLECT_ENUM(CameraOrientation, Horizontal, Horizontal180, Vertical90, VerticalMinus90)

/// Keeps the screen camera framed like the camera that shows the page, so that both agree on where a pointer is.
class CameraSizeHandler {
public:
    CameraOrientation Orientation = CameraOrientation::Horizontal;
    Color BackgroundColor = Color::Clear();
    Rect ViewPortRect{0, 0, 1, 1};
    Vec4 ViewPortOffset{0};  ///< Pixels left out at the left, the bottom, the right and the top.

    void Init(Camera& camera, CanvasController& canvas);
    void Frame();
    /// Eases towards a view, which is kept on the page and within its zoom limit.
    void MoveTo(Vec2 position, float orthographicSize);
    void Update();

    static void Reflect(TypeBuilder<CameraSizeHandler>& type);

private:
    Ref<Camera> m_camera;
    Ref<CanvasController> m_canvas;
    float m_fullSize = 0;
    std::optional<Vec3> m_goal;  ///< A position, and a size in z.
};

}  // namespace TuschWerk
