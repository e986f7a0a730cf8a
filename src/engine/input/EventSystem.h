#pragma once

#include <map>
#include <vector>

#include "engine/input/PointerTracker.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Turns fingers into the pointer events of `PointerHandlers.h`. Nothing hears them unless a scene holds an
/// enabled event system; of several, the first one does the work.
class EventSystem : public Component {
public:
    /// Null when none is enabled.
    static EventSystem* Current();

    /// Replaces `hits` by everything under a screen point, topmost first. This needs no event system.
    static void RaycastAll(Vec2 screenPosition, std::vector<RaycastResult>& hits);
    /// The topmost hit, or an empty result.
    static RaycastResult Raycast(Vec2 screenPosition);

    /// Whether anything lay under the finger (the mouse is finger 0) in this frame.
    bool IsPointerOverObject(int fingerId = 0) const;
    /// Sends this frame's events. The input phase calls it.
    void Process();

    static void Reflect(TypeBuilder<EventSystem>& type);

protected:
    void OnEnable() override;
    /// Presses that are under way end without a click.
    void OnDisable() override;

private:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10;

    PointerTracker& Tracker(int fingerId);

    float m_dragThreshold = DEFAULT_DRAG_THRESHOLD;  ///< Pixels that a press must move to become a drag.
    std::map<int, PointerTracker> m_trackers;
    std::vector<RaycastResult> m_hits;
};

}  // namespace Engine
