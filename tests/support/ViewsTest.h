#pragma once

#include <bit>

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "services/camera/CameraController.h"
#include "services/input/InputManager.h"
#include "services/views/ViewManager.h"
#include "support/EngineTest.h"

namespace Marlo {

/// A run with the game's cameras, views and input hub, set up for play, and with no game above them.
class ViewsTest : public EngineTest {
protected:
    using Finger = FingerInput::Action;

    ViewsTest() { PlaceViews(); }

    /// Needed again after a restart.
    static void PlaceViews() {
        Make(R"({"name": "Views", "template": "Main/Views"})");
        InputManager::I()->Init(false);
        InputManager::I()->SetInputFXMode(InputFXMode::Ingame);
        Views().Init();
    }

    static ViewManager& Views() { return *ViewManager::I(); }
    static CameraController& Eye() { return *CameraController::I(); }
    /// Degrees from -180 to 180.
    static float Yaw() { return DeltaAngle(0, ToEuler(Eye().CameraTransform().Rotation()).y); }
    static float Pitch() { return DeltaAngle(0, ToEuler(Eye().CameraTransform().Rotation()).x); }

    /// A canvas of 1920 by 1080 that one view shows.
    static SceneObject& MakeCanvas(const View& view) {
        SceneObject& canvas = Make(fmt::format(
            R"({{"name": "Canvas", "layer": {}, "Canvas": {{"mode": "Camera"}}, "CanvasScaler": {{}}, "CanvasRaycaster": {{}}}})",
            std::countr_zero(static_cast<unsigned>(view.Camera()->CullingMask))));
        canvas.GetComponent<Canvas>()->SetCamera(view.Camera());
        return canvas;
    }
    /// Instantiates a template on a canvas, on the canvas's layer.
    static SceneObject& Put(SceneObject& canvas, std::string_view json) {
        SceneObject& object = Make(json, &canvas);
        object.SetLayer(canvas.Layer());
        return object;
    }

    /// Takes one frame. Points are pixels from the middle of the screen.
    void Send(Finger action, Vec2 point, int finger = 0) {
        Input::Push(FingerInput{action, Screen::Size() / 2.f + point, finger});
        Step();
    }
    void Tap(Vec2 point) {
        Send(Finger::Down, point);
        Send(Finger::Up, point);
    }
    void Drag(Vec2 from, Vec2 to) {
        Send(Finger::Down, from);
        Send(Finger::Move, to);
        Send(Finger::Up, to);
    }
};

}  // namespace Marlo
