/*
 * Turns gestures into input events and runs the game until it has taken them. Every event goes
 * through Send, which waits for an idle queue, so two events of a gesture are never queued
 * together. The pointer's position is kept by Input, and Move and Release start from there, so a
 * drag needs a Press first.
 */
#include "replay/Hand.h"

#include <utility>

#include "engine/input/Input.h"

namespace Replay {

using namespace Engine;
using FingerAction = FingerInput::Action;

void Hand::Press(Vec2 point) { SendFinger(FingerAction::Down, point); }

void Hand::Move(std::span<const Vec2> points, float seconds) {
    float length = 0;
    Vec2 from = Input::MousePosition();
    for (const Vec2 point : points) {
        // The exchange hands out the previous point and leaves `from` at the new one.
        length += glm::distance(std::exchange(from, point), point);
    }
    for (const Vec2 to : points) {
        from = Input::MousePosition();
        // Each leg gets time by its length. When all points coincide, the length is 0 and the
        // check avoids dividing by it.
        const float share = length > 0 ? glm::distance(from, to) / length : 0;
        const int frames = m_session.FramesIn(seconds * share);
        // A leg of 15 frames sends 14 points in between, then its end point below. A leg of 0
        // frames still sends its end point.
        for (int frame = 1; frame < frames; ++frame) {
            SendFinger(FingerAction::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        SendFinger(FingerAction::Move, to);
    }
}

void Hand::Release() { SendFinger(FingerAction::Up, Input::MousePosition()); }

void Hand::Tap(Vec2 point) {
    Press(point);
    m_session.RunFrames();
    Release();
}

void Hand::Stroke(std::span<const Vec2> points, float seconds) {
    // There must be at least one point.
    Press(points.front());
    Move(points.subspan(1), seconds);
    m_session.RunFrames();
    Release();
}

void Hand::PressKey(KeyCode key) {
    Send(KeyInput{key, true});
    Send(KeyInput{key, false});
}

void Hand::Send(InputEvent event) {
    Input::Push(std::move(event));
    while (!Input::IsIdle()) {
        m_session.RunFrames();
    }
}

void Hand::SendFinger(FingerAction action, Vec2 point) { Send(FingerInput{action, point}); }

}  // namespace Replay
