#pragma once

#include <vector>

#include "services/Marlo.h"
#include "services/input/TouchHandler.h"

namespace Engine {
class Raycaster;
}  // namespace Engine

namespace Marlo::Inputs {

struct Touch;

/// Raises a `ClickEvent` for a short touch that stays in place.
class TapBehaviour : public TouchBehaviour {
public:
    void TouchBegan(const Touch& touch) override;
    void TouchMoved(const Touch&) override {}
    void TouchEnded(const Touch& touch) override;

private:
    /// One finger's press. A cancelled touch is ended twice, and still taps once.
    struct Press {
        int fingerId = 0;
        float beginTime = 0;
        Vec2 beginPosition{0};
        bool hasClicked = false;
    };

    std::vector<Press> m_presses;  ///< One for each finger that is down.
};

/// Raises a `DragEvent` for each move of a lone finger, unless it came down on something that is not the room's.
class DragBehaviour : public TouchBehaviour {
public:
    static constexpr float HALF_PI = 1.5707964f;

    void TouchBegan(const Touch& touch) override;
    void TouchMoved(const Touch& touch) override;
    void TouchEnded(const Touch& touch) override;

    static void Reflect(TypeBuilder<DragBehaviour>& type);

private:
    std::vector<Ref<Raycaster>> m_allowModules;
    bool m_isAllowedLayer = true;
    float m_dragDelta = 0;
};

/// Raises a `ZoomEvent` for each frame of a pinch.
class ZoomBehaviour : public TouchBehaviour {
public:
    void TouchBegan(const Touch& touch) override;
    void TouchMoved(const Touch& touch) override;
    void TouchEnded(const Touch& touch) override;

private:
    std::vector<const Touch*> m_queue;  ///< The first two pinch.
    std::uint64_t m_lastTick = 0;
    bool m_isZoom = false;
    float lastScale = 1;  ///< Carries over to the next pinch.
};

}  // namespace Marlo::Inputs
