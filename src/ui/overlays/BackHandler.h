#pragma once

#include <string>
#include <utility>

#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Marlo::UI {

/// The on-screen back button. The back key is `BackController`'s.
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
    /// For the animation's last event.
    void AnimationEnd() { std::exchange(AnimationEvent, {})(); }

    void OnPointerClick(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override { SetPressed(false, m_backBtnUp); }
    void OnPointerDown(const PointerEventData&) override { SetPressed(true, m_backBtnDown); }

    static void Reflect(TypeBuilder<BackHandler>& type);

private:
    void SetShown(bool isShown);
    void SetPressed(bool isPressed, const std::string& sound);

    Ref<Animator> m_animator;
    std::string m_paramShow;
    std::string m_paramPress;
    std::string m_backBtnDown;
    std::string m_backBtnUp;
};

}  // namespace Marlo::UI
