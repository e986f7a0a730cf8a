/*
 * Gives the game free functions over the one InputState service. Push fills its queue; the others
 * read what the input phase made of it, or set its switches, so a pushed event shows only once
 * that phase has applied it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace Engine::Input {
namespace {

InputState& State() { return Runtime::Service<InputState>(); }

}  // namespace

void Push(InputEvent event) { State().Push(std::move(event)); }

bool IsIdle() { return State().IsIdle(); }

std::span<const TouchPoint> Touches() { return State().Touches(); }

int TouchCount() { return static_cast<int>(Touches().size()); }

// Reads (0, 0) until finger 0 has been somewhere.
Vec2 MousePosition() { return State().MousePosition().value_or(Vec2(0)); }

// True from the frame of the press on, together with GetMouseButtonDown, but already false in the
// frame in which GetMouseButtonUp is true.
bool GetMouseButton() {
    const TouchPoint* touch = State().MouseTouch();
    return touch && !touch->IsLifted();
}

bool GetMouseButtonDown() {
    const TouchPoint* touch = State().MouseTouch();
    return touch && touch->phase == TouchPhase::Began;
}

bool GetMouseButtonUp() {
    const TouchPoint* touch = State().MouseTouch();
    return touch && touch->IsLifted();
}

bool SimulatesMouseWithTouches() { return State().SimulatesMouse(); }

void SetSimulateMouseWithTouches(bool simulate) { State().SetSimulatesMouse(simulate); }

float ScrollDelta() { return State().ScrollDelta(); }

bool GetKey(KeyCode key) { return State().GetKeys().held.contains(key); }

bool GetKeyDown(KeyCode key) { return State().GetKeys().pressed.contains(key); }

bool GetKeyUp(KeyCode key) { return State().GetKeys().released.contains(key); }

const std::string& TypedText() { return State().GetKeys().typedText; }

bool IsGyroEnabled() { return State().GetGyro().isEnabled; }

void SetGyroEnabled(bool enabled) { State().GetGyro().isEnabled = enabled; }

Vec3 GyroRotationRate() { return IsGyroEnabled() ? State().GetGyro().rotationRate : Vec3(0); }

// Keeps its last value while the gyro is off, unlike the rate.
Quat GyroAttitude() { return State().GetGyro().attitude; }

}  // namespace Engine::Input
