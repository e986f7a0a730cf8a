#pragma once

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "support/EngineTest.h"

namespace Engine {

/// A run of 1280x720 with an overlay canvas, on which a unit is a pixel, and a finger.
class CanvasTest : public EngineTest {
protected:
    static constexpr Vec2 MIDDLE{640, 360};

    /// Instantiates a template on the canvas.
    SceneObject& Put(std::string_view json) { return Make(json, m_canvas); }

    template <class T>
    T& Put(std::string_view json) {
        return *Put(json).GetComponentInChildren<T>();
    }

    // Points are measured from the middle of the screen, as positions on the canvas are.
    void Finger(FingerInput::Action action, Vec2 point) {
        Input::Push(FingerInput{action, MIDDLE + point});
        Step(2);
    }
    void Press(Vec2 point) { Finger(FingerInput::Action::Down, point); }
    void MoveTo(Vec2 point) { Finger(FingerInput::Action::Move, point); }
    void Release(Vec2 point) { Finger(FingerInput::Action::Up, point); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    void Tap(const SceneObject& object) {
        const Transform& transform = object.GetTransform();
        Tap(Vec2(transform.TransformPoint(Vec3(transform.LocalRect().Center(), 0))) - MIDDLE);
    }

    static std::string NameHitAt(Vec2 point) {
        const RaycastResult hit = EventSystem::Raycast(MIDDLE + point);
        return hit.IsValid() ? hit.object->Name() : "";
    }

    /// As "#rgb", the first hexadecimal digit of each channel, after one more frame.
    std::string ColorAt(Vec2 point) {
        Step();
        const IVec2 pixel(MIDDLE + point);
        const Color32 color = Screen::Capture().At(pixel.x, pixel.y);
        return fmt::format("#{:x}{:x}{:x}", color.r / 16, color.g / 16, color.b / 16);
    }

    Ref<SceneObject> m_canvas = &Make(R"({"name": "Canvas", "Canvas": {}, "CanvasRaycaster": {}, "EventSystem": {}})");
};

}  // namespace Engine
