/*
 * Turns queued events into the input state of one frame. The input phase first clears what held
 * for the last frame only, then applies events in order until one asks to wait, then steps the
 * pinch and the gyro, and last lets the event system send pointer events from the finished state.
 */
#include "engine/input/InputState.h"

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"

namespace Engine {
namespace {

constexpr double DOUBLE_TAP_SECONDS = 0.3;
constexpr float DOUBLE_TAP_PIXELS = 30;

}  // namespace

void InputState::OnPhase(Phase phase) {
    if (phase != Phase::Input) {
        return;
    }
    ForgetLastFrame();
    // An event that has to wait stays at the front and holds back all behind it, which keeps their
    // order. Down, Move and Up queued together take three frames: Began, then Moved, then Ended.
    while (!m_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, m_queue.front())) {
        m_queue.pop_front();
    }
    m_pinch.Step(m_touches);
    if (m_gyro.isEnabled) {
        // Adds this frame's turn about the device's own axes; normalizing keeps rounding errors
        // from piling up in the quaternion.
        m_gyro.attitude = glm::normalize(m_gyro.attitude * Quat(m_gyro.rotationRate * Time::UnscaledDelta()));
    }
    if (EventSystem* events = EventSystem::Current()) {
        events->Process();
    }
}

const TouchPoint* InputState::MouseTouch() const {
    const auto found = std::ranges::find(m_touches, 0, &TouchPoint::fingerId);
    return m_simulatesMouse && found != m_touches.end() ? &*found : nullptr;
}

void InputState::ForgetLastFrame() {
    std::erase_if(m_touches, [](const auto& touch) { return touch.IsLifted() || touch.source == TouchSource::Wheel; });
    for (TouchPoint& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0);
    }
    m_scrollDelta = 0;
    m_keys.pressed.clear();
    m_keys.released.clear();
    m_keys.typedText.clear();
}

bool InputState::Apply(const FingerInput& finger) {
    const auto touch = std::ranges::find(m_touches, finger.fingerId, &TouchPoint::fingerId);
    bool isApplied = true;
    // A move or lift of a finger that is not down changes no touch and is used up. For finger 0 it
    // still sets the mouse position, which is how the mouse hovers.
    if (touch != m_touches.end()) {
        isApplied = ContinueTouch(*touch, finger);
    } else if (finger.action == FingerInput::Action::Down) {
        isApplied = BeginTouch(finger);
    }
    if (isApplied && finger.fingerId == 0) {
        m_mousePosition = finger.position;
    }
    return isApplied;
}

bool InputState::BeginTouch(const FingerInput& finger) {
    m_pinch.Interrupt();
    // While the pinch is still active the press waits in the queue.
    if (m_pinch.IsActive()) {
        return false;
    }
    const double now = Time::ExactUnscaledNow();
    // Measured from the press before, not from the first: presses at 1.0, 1.25 and 1.5 seconds in
    // one place count 1, 2 and 3.
    const bool isRepeat = now - m_lastPress.time <= DOUBLE_TAP_SECONDS &&
                          glm::distance(finger.position, m_lastPress.position) <= DOUBLE_TAP_PIXELS;
    m_lastPress = {now, finger.position, isRepeat ? m_lastPress.tapCount + 1 : 1};
    m_touches.push_back({.fingerId = finger.fingerId, .position = finger.position, .tapCount = m_lastPress.tapCount});
    return true;
}

bool InputState::ContinueTouch(TouchPoint& touch, const FingerInput& finger) {
    // The frame of the press shows the touch as Began, so whatever follows waits for the next one.
    if (touch.phase == TouchPhase::Began || touch.IsLifted()) {
        return false;
    }
    if (finger.position != touch.position) {
        // Several moves in one frame add up: from x 10 to 14 and on to 20 gives a delta of 10.
        touch.deltaPosition += finger.position - touch.position;
        touch.position = finger.position;
        touch.phase = TouchPhase::Moved;
    }
    if (finger.action == FingerInput::Action::Up || finger.action == FingerInput::Action::Cancel) {
        // What the last move dragged must meet the triggers before it is dropped.
        if (touch.phase == TouchPhase::Moved) {
            return false;
        }
        touch.phase = finger.action == FingerInput::Action::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    return true;
}

bool InputState::Apply(const WheelInput& wheel) {
    m_scrollDelta += wheel.notches;
    // With a finger down the wheel only scrolls and starts no pinch.
    if (m_touches.empty()) {
        m_pinch.Turn(wheel.notches);
    }
    return true;
}

bool InputState::Apply(const KeyInput& key) {
    // A key changes once a frame at most, so a quick down and up show as pressed in one frame and
    // released in the next.
    if (m_keys.pressed.contains(key.key) || m_keys.released.contains(key.key)) {
        return false;
    }
    // A repeated down of a held key inserts nothing and so is no new press; likewise the up of a
    // key that is not held is ignored.
    if (key.isDown && m_keys.held.insert(key.key).second) {
        m_keys.pressed.insert(key.key);
    } else if (!key.isDown && m_keys.held.erase(key.key) > 0) {
        m_keys.released.insert(key.key);
    }
    return true;
}

bool InputState::Apply(const TextInput& text) {
    m_keys.typedText += text.text;
    return true;
}

bool InputState::Apply(const GyroInput& gyro) {
    m_gyro.rotationRate = gyro.rotationRate;
    return true;
}

}  // namespace Engine
