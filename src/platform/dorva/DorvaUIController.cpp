/*
 * Drives the login screen through two waits that a caller runs in turn, first for the login click
 * and then for the press to start. The click handlers only set flags, and the waits poll them
 * between pauses. `Init` shows the screen and clears both flags for a new round.
 */
#include "platform/dorva/DorvaUIController.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "platform/screens/ScreenWaits.h"

namespace Marlo::UI {

namespace {

constexpr float FADE_TIME = 0.5f;

}

REGISTER_TYPE(DorvaUIController, Component);
REGISTER_TYPE(DorvaServiceController, Component);
REGISTER_TYPE(AfterLoginSenceControl, Component);
REGISTER_TYPE(SDKService, Component);
REGISTER_TYPE(IOSDorvaCallback, Component);

void DorvaUIController::Reflect(TypeBuilder<DorvaUIController>& type) {
    type.Field("PressToStart", &DorvaUIController::PressToStart)
        .Field("LoginHint", &DorvaUIController::LoginHint)
        .Field("Mask", &DorvaUIController::Mask)
        .Operation("OnLoginClicked", &DorvaUIController::OnLoginClicked)
        .Operation("OnEnterGameClicked", &DorvaUIController::OnEnterGameClicked);
}

// Hides both prompts until their waits show them. `PressToStart` may be unset here, but
// `WaitPressToStart` needs it.
void DorvaUIController::OnCreate() {
    if (PressToStart) {
        Log::Info("PessToStart");
        PressToStart->Owner().SetActive(false);
    }
    SetLoginActive(false);
}

void DorvaUIController::Init() {
    Owner().SetActive(true);
    m_loginClicked = false;
    m_pressStart = false;
}

Task<> DorvaUIController::WaitForLoginClick() {
    // Drops a click from before the wait, so only a new one ends it.
    m_loginClicked = false;
    SetLoginActive(true);
    const Ref<Button> button = LoginHint->GetComponentInParent<Button>();
    button->SetInteractable(true);
    while (!m_loginClicked) {
        co_await PollPause();
    }
    button->SetInteractable(false);
}

// Relies on `Init` for a cleared `m_pressStart`, as it does not reset the flag itself.
Task<> DorvaUIController::WaitPressToStart() {
    PressToStart->Owner().SetActive(true);
    Tweens::Fade(*LoginHint, 0, FADE_TIME);
    // Inactive children are included, so the label is found even when its own object is switched
    // off.
    FadeInFromClear(*PressToStart->GetComponentInChildren<Text>(Inactive::Include), FADE_TIME);
    PressToStart->OnClick.Add({this, &DorvaUIController::OnEnterGameClicked});
    PressToStart->SetInteractable(true);
    while (!m_pressStart) {
        co_await PollPause();
    }
}

void DorvaUIController::OnEnterGameClicked() {
    m_pressStart = true;
    PressToStart->SetInteractable(false);
    // Takes out the handler that `WaitPressToStart` added, so that handlers do not pile up over
    // several rounds.
    PressToStart->OnClick.Remove({this, &DorvaUIController::OnEnterGameClicked});
}

void DorvaUIController::SetLoginActive(bool isActive) { LoginHint->Owner().SetActive(isActive); }

void DorvaUIController::DoFade(float fadeTime) { FadeInFromClear(*Mask, fadeTime); }

}  // namespace Marlo::UI
