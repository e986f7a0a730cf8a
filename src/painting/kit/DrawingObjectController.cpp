/*
 * Feeds the position of a moving object into ScreenCameraController as a line. Each update
 * compares `IsEnabled` with its value at the last drawn update, and begins, continues or ends the
 * line accordingly. Nothing is drawn until Init has run.
 */
#include "painting/kit/DrawingObjectController.h"

#include "painting/kit/InputController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/ScreenCameraController.h"

namespace TuschWerk {

namespace {

constexpr int FIRST_DRAWING_FRAME = 20;

}  // namespace

void DrawingObjectController::Init() {
    if (LineId <= InputController::LAST_POINTER_LINE_ID) {
        // Moves the id above the pointer ids: 0 becomes 12 and 11 becomes 23, while 12 stays as it
        // is. A second call therefore changes nothing.
        LineId += InputController::LAST_POINTER_LINE_ID + 1;
    }
    m_isInitialized = true;
}

void DrawingObjectController::OnUpdate() {
    if (!m_isInitialized || Time::Frame() < FIRST_DRAWING_FRAME) {
        return;
    }
    const Vec2 position = GetTransform().Position();
    // A line may begin outside the input bounds, but is checked against them from its second
    // update on.
    if (IsEnabled && m_wasEnabled) {
        ScreenCameraController->ContinueLine(LineId, position, true);
    } else if (IsEnabled) {
        ScreenCameraController->BeginLine(*LineConfig, LineId, position, false);
    } else if (m_wasEnabled) {
        ScreenCameraController->EndLine(LineId, position);
    }
    // Not reached by the early return above, so an object enabled from the start still gets its
    // BeginLine.
    m_wasEnabled = IsEnabled;
}

REGISTER_TYPE(DrawingObjectController, Component);

void DrawingObjectController::Reflect(TypeBuilder<DrawingObjectController>& type) {
    type.Field("LineId", &DrawingObjectController::LineId)
        .Field("LineConfig", &DrawingObjectController::LineConfig)
        .Field("ScreenCameraController", &DrawingObjectController::ScreenCameraController)
        .Field("IsEnabled", &DrawingObjectController::IsEnabled)
        .Operation("Init", &DrawingObjectController::Init)
        .Operation("SetStatus", &DrawingObjectController::SetStatus);
}

}  // namespace TuschWerk
