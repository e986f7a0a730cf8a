#pragma once

#include <string>
#include <utility>

#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Marlo::UI {

/// The on-screen back button. The back key is `BackController`'s. It shows only while a tap on it would act: not while
/// the puzzle on the screen has it switched off, nor while something covers it, nor once whoever showed it has gone.
class BackHandler : public Component,
                    public IPointerClickHandler,
                    public IPointerUpHandler,
                    public IPointerDownHandler {
public:
    ContentEvent<> ClickEvent;  ///< On every accepted tap.
    Action ListenerEvent;       ///< On the first one.
    Action AnimationEvent;      ///< Once, when it has appeared.
    bool IsLock = false;

    /// Whether the puzzle on the screen has switched the button off.
    static bool IsPuzzleLock();

    void Show(Action onClick, Action onAnimationEnd = {});
    void Hidden();
    /// Whether something above it on the screen takes the taps that would be its own.
    void SetCovered(bool isCovered);
    /// For the animation's last event.
    void AnimationEnd() { std::exchange(AnimationEvent, {})(); }

    void OnPointerClick(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override { SetPressed(false, m_backBtnUp); }
    void OnPointerDown(const PointerEventData&) override { SetPressed(true, m_backBtnDown); }
    void OnLateUpdate() override { Refresh(); }

    static void Reflect(TypeBuilder<BackHandler>& type);

private:
    bool CanAct() const;
    /// Shows or hides the arrow when that no longer matches whether it can act, or at once when forced.
    void Refresh(bool isForced = false);
    void SetShown(bool isShown);
    void SetPressed(bool isPressed, const std::string& sound);

    Ref<Animator> m_animator;
    std::string m_paramShow;
    std::string m_paramPress;
    std::string m_backBtnDown;
    std::string m_backBtnUp;
    bool m_isWanted = false;     ///< Between `Show` and `Hidden`.
    bool m_hasListener = false;  ///< `Show` was given a tap action.
    bool m_isCovered = false;
    bool m_isShown = false;  ///< What the animator was last told.
};

}  // namespace Marlo::UI
