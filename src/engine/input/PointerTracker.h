#pragma once

#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/TouchPoint.h"

namespace Engine {

/// Follows one finger for the event system, and sends its events.
class PointerTracker {
public:
    explicit PointerTracker(int fingerId) { m_data.pointerId = fingerId; }

    const PointerEventData& Data() const { return m_data; }

    /// A frame in which the finger is down, or leaves.
    void Follow(const TouchPoint& touch, const RaycastResult& hit, float dragThreshold);
    /// A frame in which the mouse is up.
    void Hover(Vec2 position, const RaycastResult& hit, float scrollDelta);
    /// Ends the press without a click, and leaves what the finger was over.
    void Cancel();

private:
    void MoveTo(Vec2 position, const RaycastResult& hit);
    void SetHovered(SceneObject* object);
    void Press(int tapCount);
    void Drag(float threshold);
    void EndPress();
    void Release();

    PointerEventData m_data;
    Ref<SceneObject> m_clickObject;
    std::vector<Ref<SceneObject>> m_hovered;  ///< The object under the finger, then its ancestors.
};

}  // namespace Engine
