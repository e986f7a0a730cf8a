/*
 * Moves a drawing object along a path so that its stroke wipes the page. The tween's start
 * switches the stroke on, and its completion ends the stroke and then raises the path's Completed
 * event, which leads through EraserAnimDone to m_onEraserAnimDone. Init must run before a wipe,
 * because it finds the drawing object and the path and makes that link.
 */
#include "painting/tools/EraserController.h"

#include "engine/animation/TweenPath.h"
#include "painting/kit/DrawingObjectController.h"
#include "painting/kit/LineConfig.h"

namespace Marlo::Puzzles {

void EraserController::Init(ScreenCameraController& input) {
    EraserObject = GetComponentInChildren<DrawingObjectController>(Inactive::Include);
    // The line settings and the input are assigned before the drawing object's own Init is called.
    EraserObject->LineConfig = GetComponentInChildren<LineConfig>(Inactive::Include);
    EraserObject->ScreenCameraController = &input;
    EraserObject->Init();
    m_path = GetComponentInChildren<TweenPath>(Inactive::Include);
    m_path->Completed.Add({this, &EraserController::EraserAnimDone});
}

Tween EraserController::PlayEraserAnim(float duration) {
    // Raised at the call, before the tween starts. Test goes straight to DoPath and so does not
    // raise it.
    m_onWrongDrawEnd.Invoke();
    return DoPath(duration > 0 ? duration : m_path->Duration);
}

Tween EraserController::DoPath(float duration) {
    // These two callbacks turn the stroke on and off, so a caller that replaced them would get a
    // moving eraser without a proper stroke.
    return m_path->MakeTween(duration)
        .OnStart({this, &EraserController::OnPathStarted})
        .OnComplete({this, &EraserController::OnPathCompleted});
}

void EraserController::OnPathStarted() {
    EraserStartLine();
    m_path->Started.Invoke();
}

void EraserController::OnPathCompleted() {
    // The stroke is closed before Completed is raised, so listeners find the wipe finished. A
    // local path goes back to its start last, when the move can no longer add to the line.
    EraserEndLine();
    m_path->Completed.Invoke();
    if (m_path->IsLocal) {
        m_path->MoveToStart();
    }
}

void EraserController::EraserStartLine() { EraserObject->SetStatus(true); }

/// The line ends at once: a frame later the eraser is back at its start, and the page may be a new one.
void EraserController::EraserEndLine() {
    EraserObject->SetStatus(false);
    EraserObject->ScreenCameraController->EndLine(EraserObject->LineId, EraserObject->GetTransform().Position());
}

REGISTER_TYPE(EraserController, Component);

void EraserController::Reflect(TypeBuilder<EraserController>& type) {
    type.Field("m_onWrongDrawEnd", &EraserController::m_onWrongDrawEnd)
        .Field("m_onEraserAnimDone", &EraserController::m_onEraserAnimDone)
        .Field("Time", &EraserController::Time)
        .Operation("Test", &EraserController::Test)
        .Operation("EraserStartLine", &EraserController::EraserStartLine)
        .Operation("EraserEndLine", &EraserController::EraserEndLine)
        .Operation("EraserAnimDone", &EraserController::EraserAnimDone);
}

}  // namespace Marlo::Puzzles
