#pragma once

#include "engine/input/RaycastResult.h"

namespace Engine {

class Camera;

/// One finger as the event system follows it. Positions are screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame; in the first drag, since the press.
    Vec2 pressPosition{0};
    float scrollDelta = 0;  ///< Notches of the wheel; positive is away from the player.
    int clickCount = 0;
    bool dragging = false;  ///< True from the begin of a drag to its end, both included.

    RaycastResult currentRaycast;  ///< What is under the pointer now.
    RaycastResult pressRaycast;    ///< What was under it at the press.
    Ref<SceneObject> pressObject;  ///< Took the down; none from the up on.
    Ref<SceneObject> dragObject;   ///< Takes the drags; none from the end of the drag on.

    /// The camera through which the pressed object was hit; null for an overlay, and when nothing was hit.
    Camera* PressEventCamera() const;
    /// The same for the object under the pointer now.
    Camera* EnterEventCamera() const;
};

}  // namespace Engine
