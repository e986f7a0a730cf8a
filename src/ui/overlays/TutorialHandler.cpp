/*
 * Runs two tutorials. The painting one is a chain of taps and pauses from ShowMainPainting through
 * OnNotebookTapped and OnCloseTapped to PointAtPainting, with the mask and the back registration
 * held from the first step to the last. The other shows a hint until a drag or motion event ends
 * it. Init hides the mask and all the hints.
 */
#include "ui/overlays/TutorialHandler.h"

#include "services/events/DomainEvents.h"
#include "services/input/BackController.h"
#include "services/input/InputEvents.h"
#include "services/save/DeviceCacher.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookState.h"

namespace Marlo::UI {

constexpr float STEP_PAUSE = 1;
constexpr float READING_TIME = 4.5f;

REGISTER_TYPE(TutorialTarget, Component);

void TutorialTarget::Show(Action onClick) {
    ClickEvent = std::move(onClick);
    Owner().SetActive(true);
}

REGISTER_TYPE(TutorialDrag360, Component);

void TutorialDrag360::Show(Action onDone) {
    DomainEvents::Register<Inputs::DragEvent>({this, &TutorialDrag360::OnDrag});
    DomainEvents::Register<MotionEvent>({this, &TutorialDrag360::OnMotionMove});
    DragEvent = std::move(onDone);
    Owner().SetActive(true);
}

// Init calls this before any Show, so there may be nothing registered to remove.
void TutorialDrag360::Hidden() {
    DomainEvents::Unregister<Inputs::DragEvent>({this, &TutorialDrag360::OnDrag});
    DomainEvents::Unregister<MotionEvent>({this, &TutorialDrag360::OnMotionMove});
    Owner().SetActive(false);
}

void TutorialDrag360::OnMotionMove(const MotionEvent& event) {
    // Compares the squared length, so the limit of 0.01 means a turn of 0.1: 0.05 gives 0.0025 and
    // is ignored, 0.2 gives 0.04 and counts.
    if (glm::dot(event.RotationDelta, event.RotationDelta) >= kEplision) {
        InvokeDragEvent();
    }
}

REGISTER_TYPE(TutorialHandler, Component);

void TutorialHandler::Reflect(TypeBuilder<TutorialHandler>& type) {
    type.Field("m_mask", &TutorialHandler::m_mask)
        .Field("m_rightDown", &TutorialHandler::m_rightDown)
        .Field("m_rightTop", &TutorialHandler::m_rightTop)
        .Field("m_drag", &TutorialHandler::m_drag)
        .Field("m_paint", &TutorialHandler::m_paint)
        .Field("OS_NeighborYellow_Start", &TutorialHandler::OS_NeighborYellow_Start);
}

void TutorialHandler::Init() {
    m_mask->SetActive(false);
    m_rightDown->Hidden();
    m_rightTop->Hidden();
    m_drag->Hidden();
    m_paint->Hidden();
}

void TutorialHandler::OnDestroy() {
    // The mask is on just as long as the back registration is held, so it tells whether the
    // tutorial was cut short. After PointAtPainting there is nothing left to release.
    if (m_mask && m_mask->IsActiveSelf()) {
        BackController::Unregister(BackPriority::Tutorial);
    }
}

void TutorialHandler::ShowMainPainting() {
    BackController::Register(BackPriority::Tutorial);
    IsRunning = true;
    // On before the pause, so the player cannot tap elsewhere while waiting for the first hint.
    m_mask->SetActive(true);
    // A painting hides the notebook, and the first step points at it; it stays shown once the tutorial closes it.
    UIManager::I()->Ingame->Notebook()->SwitchState(NotebookState::Icon, true);
    CallAfter(STEP_PAUSE, [this] { m_rightDown->Show({this, &TutorialHandler::OnNotebookTapped}); });
}

void TutorialHandler::OnNotebookTapped() {
    m_rightDown->Hidden();
    UIManager::I()->Ingame->Notebook()->SwitchState(
        NotebookState::Open, true, {this, [this] { UIManager::I()->Ingame->ShowOS(OS_NeighborYellow_Start); }});
    // Counts from the tap, so the time the notebook takes to open is part of the 4.5 seconds.
    CallAfter(READING_TIME, [this] { m_rightTop->Show({this, &TutorialHandler::OnCloseTapped}); });
}

void TutorialHandler::OnCloseTapped() {
    m_rightTop->Hidden();
    UIManager::I()->Ingame->Notebook()->SwitchState(NotebookState::Icon, true);
    CallAfter(STEP_PAUSE, {this, &TutorialHandler::PointAtPainting});
}

void TutorialHandler::PointAtPainting() {
    BackController::Unregister(BackPriority::Tutorial);
    // The tap has nothing to trigger here, and the hint stays until HiddenMainPainting takes it
    // away.
    m_paint->Show({});
    m_mask->SetActive(false);
}

void TutorialHandler::ShowDrag360(Action onComplete) {
    // DragEvent is emptied as it fires, so a drag and a turn in the same frame run this only once.
    // Hiding the hint also ends its event registrations.
    const auto finish = [this, onComplete] {
        DeviceCacher::SaveTutorial360(true);
        m_drag->Hidden();
        onComplete();
    };
    m_drag->Show({this, finish});
}

}  // namespace Marlo::UI
