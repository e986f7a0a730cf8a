#pragma once

#include <optional>
#include <string>

#include "services/Marlo.h"

namespace Engine {
class BoxCollider2D;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Marlo::UI {

class BlurMask;

/// The one modal dialog. Its buttons only run their callbacks, which call `Hidden` themselves. While it fades,
/// every call and every button is ignored.
class DialogHandler : public Component {
public:
    Action HiddenEvent;
    Action CancelEvent;
    Action ConfirmEvent;
    Action RefreshEvent;
    Action CloseEvent;

    void Init();
    bool IsShow() const;
    /// Neither shown nor fading, so that a call would be heard.
    bool IsFree() const { return !m_isRunning && !IsShow(); }
    /// Switches the backdrop at once.
    void SetMask(bool isBlur);

    // The back key cancels where it can, and otherwise presses the only button.
    void Confirm(const std::string& message, Action onConfirm);
    void All(const std::string& message, Action onConfirm, Action onCancel);
    void Cancel(const std::string& message, Action onCancel);
    void Refresh(const std::string& message, Action onRefresh);
    /// Tells something that asks no question, with one button that says so.
    void Notify(const std::string& message, Action onClose);

    void Show(const std::string& message, Action onBackKey);
    /// Without `isFadeMask` the backdrop stays, until `SetMask`.
    void Hidden(bool isFadeMask, Action onPanelHidden = {}, Action onMaskHidden = {});

    void TriggerConfirm() { Press(ConfirmEvent); }
    void TriggerCancel() { Press(CancelEvent); }
    void TriggerRefresh() { Press(RefreshEvent); }
    void TriggerClose() { Press(CloseEvent); }

    static void Reflect(TypeBuilder<DialogHandler>& type);

private:
    using Choice = std::optional<Action>;  ///< None hides the button.

    void Ask(const std::string& message, const Choice& confirm, const Choice& cancel, const Choice& refresh,
             const Choice& close = std::nullopt);
    void Press(const Action& event) const;

    Ref<CanvasGroup> m_canvas;
    Ref<BlurMask> m_mask;
    Ref<Text> m_message;
    float m_timeFadeIn = 0;
    float m_timeFadeOut = 0;
    Ref<BoxCollider2D> m_cancel;
    Ref<BoxCollider2D> m_confirm;
    Ref<BoxCollider2D> m_refresh;
    Ref<BoxCollider2D> m_close;
    bool m_isRunning = false;
};

}  // namespace Marlo::UI
