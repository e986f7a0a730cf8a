/*
 * Makes weighted random gestures through the hand until the session has run enough frames.
 * Gestures, times and points are all drawn from one generator, so an added or reordered draw
 * changes everything that follows for a given seed. Points for taps and drags come from a survey
 * of what the pointer would hit.
 */
#include "replay/Monkey.h"

#include <array>

#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"

namespace Replay {
namespace {

using namespace Engine;

enum Gesture { TAP, DRAG, SCRIBBLE, WHEEL, BACK, PAUSE };
// In the order of Gesture. They add up to 100, so each is a percentage: a drag comes 18 times in
// 100.
constexpr std::array GESTURE_WEIGHTS{50, 18, 10, 4, 3, 15};

constexpr int SURVEY_POINTS = 40;
constexpr float MAX_SECONDS = 1;
constexpr float MAX_NOTCHES = 4;

}  // namespace

void Monkey::Play(std::int64_t frames) {
    const std::int64_t end = m_session.FrameCount() + frames;
    // The count is checked between gestures, so the last one may run past the end.
    while (m_session.FrameCount() < end) {
        if (Runtime::IsQuitRequested()) {
            m_session.Start();
        }
        MakeGesture();
    }
}

void Monkey::MakeGesture() {
    // Drawn for every gesture, also for those that do not use it.
    const float seconds = Between(0, MAX_SECONDS);
    switch (std::discrete_distribution(GESTURE_WEIGHTS.begin(), GESTURE_WEIGHTS.end())(m_random)) {
        case TAP:
            m_hand.Tap(LikelyPoint());
            break;
        case DRAG:
            m_hand.Stroke(std::array{LikelyPoint(), LikelyPoint()}, seconds);
            break;
        case SCRIBBLE:
            m_hand.Stroke(std::array{AnyPoint(), AnyPoint(), AnyPoint(), AnyPoint()}, seconds);
            break;
        case WHEEL:
            m_hand.Send(WheelInput{Between(-MAX_NOTCHES, MAX_NOTCHES)});
            break;
        case BACK:
            m_hand.PressKey(KeyCode::Escape);
            break;
        default:
            m_session.RunFor(seconds);
    }
}

Vec2 Monkey::AnyPoint() { return Vec2{Between(0, 1), Between(0, 1)} * Screen::Size(); }

Vec2 Monkey::LikelyPoint() {
    // One point for each object that the survey finds, whatever its size.
    std::vector<RaycastResult> finds;
    for (int attempt = 0; attempt < SURVEY_POINTS; ++attempt) {
        const Vec2 point = AnyPoint();
        RaycastResult hit = EventSystem::Raycast(point);
        hit.screenPosition = point;
        // A panel hit by 39 points and a button hit by one then have equal chances. The first
        // point is kept in any case, so the modulo below never divides by zero.
        if (std::ranges::none_of(finds, [&](const RaycastResult& find) { return find.object == hit.object; })) {
            finds.push_back(hit);
        }
    }
    return finds[m_random() % finds.size()].screenPosition;
}

}  // namespace Replay
