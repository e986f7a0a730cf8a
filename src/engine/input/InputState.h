#pragma once

#include <deque>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputEvent.h"
#include "engine/input/WheelPinch.h"

namespace Engine {

/// The event queue and the state that it leads to. The game reads it through `Input.h`.
class InputState : public System {
public:
    struct Keys {
        std::set<KeyCode> held;
        std::set<KeyCode> pressed;   ///< In this frame.
        std::set<KeyCode> released;  ///< In this frame.
        std::string typedText;
    };
    struct Gyro {
        bool isEnabled = false;
        Vec3 rotationRate{0};
        Quat attitude = NO_ROTATION;
    };

    void OnPhase(Phase phase) override;

    void Push(InputEvent event) { m_queue.push_back(std::move(event)); }
    bool IsIdle() const { return m_queue.empty() && !m_pinch.IsActive(); }

    std::span<const TouchPoint> Touches() const { return m_touches; }
    /// None until finger 0 has been somewhere.
    const std::optional<Vec2>& MousePosition() const { return m_mousePosition; }
    /// Finger 0, if it is down or leaving and counts as the mouse.
    const TouchPoint* MouseTouch() const;
    float ScrollDelta() const { return m_scrollDelta; }
    const Keys& GetKeys() const { return m_keys; }
    Gyro& GetGyro() { return m_gyro; }

    bool SimulatesMouse() const { return m_simulatesMouse; }
    void SetSimulatesMouse(bool simulates) { m_simulatesMouse = simulates; }

private:
    struct LastPress {
        double time = 0;
        Vec2 position{0};
        int tapCount = 0;
    };

    void ForgetLastFrame();
    // Each gives false when the event has to wait for the next frame.
    bool Apply(const FingerInput& finger);
    bool Apply(const WheelInput& wheel);
    bool Apply(const KeyInput& key);
    bool Apply(const TextInput& text);
    bool Apply(const GyroInput& gyro);
    bool BeginTouch(const FingerInput& finger);
    static bool ContinueTouch(TouchPoint& touch, const FingerInput& finger);

    std::deque<InputEvent> m_queue;
    std::vector<TouchPoint> m_touches;
    std::optional<Vec2> m_mousePosition;
    LastPress m_lastPress;
    WheelPinch m_pinch;
    float m_scrollDelta = 0;
    Keys m_keys;
    Gyro m_gyro;
    bool m_simulatesMouse = true;
};

}  // namespace Engine
