#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchPoint.h"

/// The state of fingers, keys and gyro. It changes once a frame, before the updates.
namespace Engine::Input {

/// Queues an event. Events take effect in order, and some wait a frame so that a press, the last
/// move and the release each get a frame of their own.
void Push(InputEvent event);
/// True once every queued event has taken effect and a pinch of the wheel has ended.
bool IsIdle();

/// This frame's fingers in the order they came down, with those that have just left.
/// The wheel's two fingers lie far off the screen, so that they pinch but touch nothing.
std::span<const TouchPoint> Touches();
int TouchCount();

/// Where finger 0 is or last was.
Vec2 MousePosition();
/// Whether finger 0 is down, came down in this frame, or left in this frame.
bool GetMouseButton();
bool GetMouseButtonDown();
bool GetMouseButtonUp();
/// Whether the three mouse buttons above follow finger 0 (the default) or stay false.
bool SimulatesMouseWithTouches();
void SetSimulateMouseWithTouches(bool simulate);
/// Notches that the wheel turned in this frame.
float ScrollDelta();

/// Whether a key is held, went down in this frame, or came up in this frame.
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
/// The UTF-8 text typed in this frame.
const std::string& TypedText();

/// The gyro reads zero while it is off, and on a device without one.
bool IsGyroEnabled();
void SetGyroEnabled(bool enabled);
/// Radians per second about the device's axes.
Vec3 GyroRotationRate();
/// The rotation added up since the gyro was switched on.
Quat GyroAttitude();

}  // namespace Engine::Input
