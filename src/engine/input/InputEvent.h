#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace Engine {

/// A finger came down, moved or left. The mouse is finger 0, and may move while it is up.
struct FingerInput {
    enum class Action { Down, Move, Up, Cancel };

    Action action = Action::Move;
    Vec2 position{0.0f};  ///< The game's screen pixels, from the bottom left.
    int fingerId = 0;
};

/// The wheel turned. Away from the player is positive, and spreads the two fingers of a pinch.
struct WheelInput {
    float notches = 0.0f;
};

struct KeyInput {
    KeyCode key = KeyCode::None;
    bool isDown = true;
};

struct TextInput {
    std::string text;  ///< UTF-8.
};

struct GyroInput {
    Vec3 rotationRate{0.0f};  ///< Radians per second about the device's axes.
};

/// What a window or a replay script hands to `Input::Push`.
using InputEvent = std::variant<FingerInput, WheelInput, KeyInput, TextInput, GyroInput>;

}  // namespace Engine
