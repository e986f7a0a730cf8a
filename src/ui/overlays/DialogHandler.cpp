/*
 * Shows a message with a chosen set of buttons over a blurred backdrop. The public questions all
 * go through Ask, which sets up the buttons and their actions and then calls Show; Hidden fades
 * the dialog out again. m_isRunning is true during both fades and makes Ask, Show, Hidden and
 * Press return without effect. The back key is given its action only when the fade in has ended.
 */
#include "ui/overlays/DialogHandler.h"

#include <utility>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/input/physics/BoxCollider2D.h"
#include "services/input/BackController.h"
#include "services/tween/FadeTweenHelper.h"
#include "services/tween/UIHepler.h"
#include "ui/overlays/BlurMask.h"

namespace Marlo::UI {

REGISTER_TYPE(DialogHandler, Component);

void DialogHandler::Reflect(TypeBuilder<DialogHandler>& type) {
    type.Field("m_canvas", &DialogHandler::m_canvas)
        .Field("m_mask", &DialogHandler::m_mask)
        .Field("m_message", &DialogHandler::m_message)
        .Field("m_timeFadeIn", &DialogHandler::m_timeFadeIn)
        .Field("m_timeFadeOut", &DialogHandler::m_timeFadeOut)
        .Field("m_cancel", &DialogHandler::m_cancel)
        .Field("m_confirm", &DialogHandler::m_confirm)
        .Field("m_refresh", &DialogHandler::m_refresh)
        .Field("m_close", &DialogHandler::m_close)
        .Operation("TriggerConfirm", &DialogHandler::TriggerConfirm)
        .Operation("TriggerCancel", &DialogHandler::TriggerCancel)
        .Operation("TriggerRefresh", &DialogHandler::TriggerRefresh)
        .Operation("TriggerClose", &DialogHandler::TriggerClose);
}

void DialogHandler::Init() {
    // Both are set without a fade, so IsShow is false from here on until the first Show.
    SetMask(false);
    UIHepler::SetCanvasGroupAlpha(m_canvas, 0, true);
}

bool DialogHandler::IsShow() const { return m_canvas->Alpha() > 0; }

void DialogHandler::SetMask(bool isBlur) { m_mask->OnBlur(isBlur, 0); }

void DialogHandler::Confirm(const std::string& message, Action onConfirm) {
    Ask(message, onConfirm, std::nullopt, std::nullopt);
}

void DialogHandler::All(const std::string& message, Action onConfirm, Action onCancel) {
    Ask(message, onConfirm, onCancel, std::nullopt);
}

void DialogHandler::Cancel(const std::string& message, Action onCancel) {
    Ask(message, std::nullopt, onCancel, std::nullopt);
}

void DialogHandler::Refresh(const std::string& message, Action onRefresh) {
    Ask(message, std::nullopt, std::nullopt, onRefresh);
}

void DialogHandler::Notify(const std::string& message, Action onClose) {
    Ask(message, std::nullopt, std::nullopt, std::nullopt, onClose);
}

void DialogHandler::Ask(const std::string& message, const Choice& confirm, const Choice& cancel, const Choice& refresh,
                        const Choice& close) {
    // Checked before the buttons are touched; otherwise a refused call would replace the actions
    // of the dialog that is fading.
    if (m_isRunning) {
        return;
    }
    const auto offer = [](BoxCollider2D& button, const Choice& choice) {
        // A choice that is present but holds an empty action still shows its button; only an
        // absent one hides it.
        button.SetEnabled(choice.has_value());
        button.Owner().SetActive(choice.has_value());
        return choice.value_or(Action());
    };
    ConfirmEvent = offer(*m_confirm, confirm);
    CancelEvent = offer(*m_cancel, cancel);
    RefreshEvent = offer(*m_refresh, refresh);
    CloseEvent = offer(*m_close, close);
    // The back key takes the first choice on offer in this order: All gives it the cancel action,
    // Confirm the confirm action, and Notify the close action.
    Show(message, cancel ? CancelEvent : confirm ? ConfirmEvent : refresh ? RefreshEvent : CloseEvent);
}

void DialogHandler::Show(const std::string& message, Action onBackKey) {
    if (std::exchange(m_isRunning, true)) {
        return;
    }
    m_message->SetText(message);
    // If the last Hidden left the backdrop up, the blur is already at its full size and OnBlur
    // changes nothing, so it does not flicker between two dialogs.
    m_mask->OnBlur(true, m_timeFadeIn);
    const auto finish = [this, onBackKey] {
        BackController::Register(BackPriority::Dialog, {this, [this, onBackKey] { Press(onBackKey); }});
        m_isRunning = false;
    };
    FadeTweenHelper::Fade(m_canvas, true, 0, 1, m_timeFadeIn, {this, finish});
}

void DialogHandler::Hidden(bool isFadeMask, Action onPanelHidden, Action onMaskHidden) {
    if (std::exchange(m_isRunning, true)) {
        return;
    }
    // Holds the dialog's back key priority without an action during the fade; it is unregistered
    // when the fade ends.
    BackController::Register(BackPriority::Dialog);
    m_confirm->SetEnabled(false);
    m_cancel->SetEnabled(false);
    m_close->SetEnabled(false);
    // Without the fade, onMaskHidden is not called at all. With it, panel and backdrop take the
    // same time but report separately.
    if (isFadeMask) {
        m_mask->OnBlur(false, m_timeFadeOut, 0, {}, std::move(onMaskHidden));
    }
    const auto finish = [this, onPanelHidden] {
        BackController::Unregister(BackPriority::Dialog);
        // Reset before the callback, so that onPanelHidden can open the next dialog; while the
        // flag is set, Ask would ignore it.
        m_isRunning = false;
        onPanelHidden();
    };
    FadeTweenHelper::Fade(m_canvas, false, 1, 0, m_timeFadeOut, {this, finish});
}

void DialogHandler::Press(const Action& event) const {
    // Covers the buttons and the back key alike, so a second tap after an action has called Hidden
    // does nothing.
    if (!m_isRunning) {
        event();
    }
}

}  // namespace Marlo::UI
