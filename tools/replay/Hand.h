#pragma once

#include <span>

#include "engine/input/InputEvent.h"
#include "replay/Session.h"

namespace Replay {

/// A player's gestures, sent through the input queue. Each returns once the game has seen all of it.
class Hand {
public:
    explicit Hand(Session& session) : m_session(session) {}

    void Press(Engine::Vec2 point);
    /// From where the pointer is through the points, at an even pace. Every point gets a frame of its own.
    void Move(std::span<const Engine::Vec2> points, float seconds);
    void Release();
    void Tap(Engine::Vec2 point);
    /// Presses on the first point, moves through the others, and lets go.
    void Stroke(std::span<const Engine::Vec2> points, float seconds);
    void PressKey(Engine::KeyCode key);
    void Send(Engine::InputEvent event);

private:
    void SendFinger(Engine::FingerInput::Action action, Engine::Vec2 point);

    Session& m_session;
};

}  // namespace Replay
