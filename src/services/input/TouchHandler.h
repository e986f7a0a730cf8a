#pragma once

#include <deque>
#include <vector>

#include "services/Marlo.h"
#include "services/input/Touch.h"

namespace Marlo::Inputs {

class TouchHandler;

/// Recognises one gesture in the touches that a `TouchHandler` passes on.
class TouchBehaviour : public Component {
public:
    virtual void Init(TouchHandler& handler) { m_handler = &handler; }
    virtual void TouchBegan(const Touch& touch) = 0;
    virtual void TouchMoved(const Touch& touch) = 0;
    /// Comes twice for a cancelled touch.
    virtual void TouchEnded(const Touch& touch) = 0;

protected:
    Ref<TouchHandler> m_handler;
};

enum class GizmoShowOption { Never, WhenSelected, UnlessPlaying, Always };
REFLECT_ENUM(GizmoShowOption, Never, WhenSelected, UnlessPlaying, Always)

/// Follows the fingers, and passes each one's begin, moves and end to the touch behaviours.
class TouchHandler : public Component {
public:
    // Only authoring tools read these two.
    GizmoShowOption controlsShowGizmos = GizmoShowOption::Always;
    int controlsLayer = 5;

    /// This frame's touches.
    const std::vector<Touch*>& Touches() const { return m_activeTouches; }
    int TouchCount() const { return static_cast<int>(m_activeTouches.size()); }
    const Touch& GetTouch(int index) const { return *m_activeTouches.at(index); }
    Touch* GetTouchByFingerId(int fingerId);
    Vec2 CurrentResolution() const;

    static void Reflect(TypeBuilder<TouchHandler>& type);

protected:
    void OnCreate() override;

private:
    void Tick();
    Touch& FindOrTakeTouch(int fingerId);
    void Dispatch(const Touch& touch) const;

    std::vector<Ref<TouchBehaviour>> m_touchBehaviours;  ///< Empty in content: those below it.
    std::deque<Touch> m_pool;                            ///< A touch never moves in memory.
    std::vector<Touch*> m_activeTouches;
};

}  // namespace Marlo::Inputs
