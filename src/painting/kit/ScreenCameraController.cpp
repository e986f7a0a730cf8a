/*
 * Reads the first touch on each update, turns it into a world position and passes it to the line
 * methods inherited from InputController. While `LockPaint` is set, the latest input is held back
 * instead, and it may start a line once the lock is gone. The file also decides by a cast into the
 * scene where a stroke may begin, and tracks the painted area in back layer pixels. Init hooks the
 * controller up to the camera, the canvas and the update loop.
 */
#include "painting/kit/ScreenCameraController.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/TouchPoint.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/system/Screen.h"
#include "painting/kit/BackLayerController.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/PageConfig.h"
#include "painting/kit/PaintAreas.h"
#include "services/events/UpdateManager.h"
#include "services/input/InputManager.h"
#include "services/input/Touch.h"

namespace TuschWerk {

namespace {

constexpr Vec2 REFERENCE_SCREEN{1920, 1080};

}  // namespace

void ScreenCameraController::Init() {
    // A second pass would attach another command buffer and register Step again.
    if (m_isInitialized) {
        return;
    }
    if (!Canvas) {
        Log::Error("you have to provide link to the Canvas for this component");
    }
    Camera = GetComponent<Engine::Camera>();
    if (!Camera) {
        Log::Info("you have to add camera component to this object");
    }
    CameraSize.Init(*Camera, *Canvas);
    m_commandBuffer = std::make_shared<CommandBuffer>(Owner().Name());
    Camera->AddCommandBuffer(m_commandBuffer);
    // The buffer stays attached to the camera, so without this its commands would be drawn again
    // at the next render.
    Camera->OnPostRender.Add({this, [this] { m_commandBuffer->Clear(); }});
    // The camera draws over what its target already holds instead of wiping it.
    Camera->Clear = ClearFlags::Nothing;
    Canvas->OnPageChange.Add({this, &ScreenCameraController::OnPageChange});
    ResetPaintRect();
    UpdateManager::RegisterUpdate({this, &ScreenCameraController::Step});
    m_isInitialized = true;
}

void ScreenCameraController::OnDestroy() {
    // Step is registered at the end of Init, so without Init there is nothing to take back.
    if (m_isInitialized) {
        UpdateManager::UnregisterUpdate({this, &ScreenCameraController::Step});
    }
}

void ScreenCameraController::OnPageChange(PageConfig&) { CameraSize.Frame(); }

void ScreenCameraController::RefreshPosAndScale(Vec3 worldPosition) {
    GetTransform().SetPosition(worldPosition);
    CameraSize.Frame();
}

// The offset is given for the reference screen: (192, 108) becomes (96, 54) on a screen of 960 by
// 540.
void ScreenCameraController::SetInputOffset(Vec2 offset) { m_inputOffset = offset * Screen::Size() / REFERENCE_SCREEN; }

void ScreenCameraController::Step() {
    // A hidden puzzle stays loaded, and must not paint on the one that is shown.
    if (!EventSystem::Current() || !Owner().IsActive()) {
        return;
    }
    const std::optional<InputData> input = ReadPointer();
    if (LockPaint) {
        // A frame without a pointer keeps the earlier input. A release replaces it, so a press
        // that begins and ends under the lock draws nothing.
        m_inputBuffer = input ? input : m_inputBuffer;
    } else {
        // The last press or move of the locked time starts a line, so that a press released in this frame leaves a
        // dot.
        const std::optional<InputData> held = std::exchange(m_inputBuffer, std::nullopt);
        if (held && held->Type != InputType::End) {
            BeginLine(*LineConfig, held->InputID, held->Position, true);
        }
        // Comes after the held input, so that a move or release of this frame acts on the line
        // just begun.
        if (input) {
            Execute(*input);
        }
    }
    CameraSize.Update();
}

std::optional<ScreenCameraController::InputData> ScreenCameraController::ReadPointer() const {
    // Further touches are ignored, and a wheel entry in first place counts as no pointer.
    if (Input::Touches().empty() || Input::Touches().front().source == TouchSource::Wheel) {
        return std::nullopt;
    }
    const TouchPoint& touch = Input::Touches().front();
    // The offset is added in screen pixels, before the change to world units.
    const Vec2 position = Camera->ScreenToWorldPoint({touch.position + m_inputOffset, 0});
    if (touch.phase == TouchPhase::Began) {
        return InputData{InputType::Start, touch.fingerId, position};
    }
    return InputData{touch.IsLifted() ? InputType::End : InputType::Continue, touch.fingerId, position};
}

void ScreenCameraController::Execute(const InputData& input) {
    switch (input.Type) {
        case InputType::Start:
            BeginLine(*LineConfig, input.InputID, input.Position, true);
            break;
        case InputType::Continue:
            ContinueLine(input.InputID, input.Position, true);
            // ContinueLine checks the canvas's input bounds but not what covers the canvas, so
            // that is tested here before the area grows.
            if (!DontAllowInteraction(input.Position)) {
                GrowPaintRect(input.Position);
            }
            break;
        case InputType::End:
            EndLine(input.InputID, input.Position);
            break;
    }
}

void ScreenCameraController::GrowPaintRect(Vec2 position) {
    if (Canvas->BackLayerController) {
        const Vec2 size = Canvas->BackLayerController->RenderTexture()->Size();
        // The UV times the layer's size gives pixels. On a layer of 1000 by 800, (0.5, 0.25) is
        // pixel (500, 200), and as a first point it gives a box from (450, 150) to (550, 250) with
        // the pad of 50.
        PaintRect.Grow(Canvas->WorldToUV(position) * size, size);
    }
}

bool ScreenCameraController::DontAllowInteraction(Vec2 position) {
    Touch probe;
    // The position already includes the input offset, so the cast tests the spot that would be
    // painted and not the one under the finger.
    probe.position = Camera->WorldToScreenPoint({position, 0});
    probe.updateTick = UpdateManager::CurrentTick();
    const SceneObject* hit = InputManager::I()->FindCastResult(probe).object;
    // Hitting nothing refuses the stroke too. The marker is also looked for on parents, and it
    // wins over a paint area.
    if (!hit || hit->GetComponentInParent<PuzzleIgnorePaintComponent>()) {
        return true;
    }
    // With the limit on, the object hit must itself be the back layer; with it off, a paint area
    // on the object or a parent is enough.
    return LimitRectInput ? !hit->GetComponent<BackLayerController>() : !hit->GetComponentInParent<IPaintArea>();
}

REGISTER_TYPE(ScreenCameraController, InputController);

void ScreenCameraController::Reflect(TypeBuilder<ScreenCameraController>& type) {
    type.Field("LineConfig", &ScreenCameraController::LineConfig)
        .Field("CameraSize", &ScreenCameraController::CameraSize)
        .Field("LockPaint", &ScreenCameraController::LockPaint)
        .Field("LimitRectInput", &ScreenCameraController::LimitRectInput);
}

}  // namespace TuschWerk
