#pragma once

#include <optional>
#include <string>

#include "engine/input/PointerHandlers.h"
#include "services/input/InputEvents.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Collider2D;
}  // namespace Engine

namespace Marlo::UI {

/// How the items of one page move and answer a press.
struct MenuItemParamater {
    TweenParamNoDelay FadeIn;
    TweenParamNoDelay FadeOut;
    float MoveInOffsetX = 0;  ///< Added to an item's resting place.
    float MoveInOffsetY = 0;
    float MoveOutOffsetX = 0;  ///< Subtracted from it.
    float MoveOutOffsetY = 0;
    float DelayItem = 0.1f;  ///< Seconds from one item to the next.
    TweenParam MoveIn;
    TweenParam MoveOut;
    float PressScale = 1;
    TweenParamNoDelay MouseDown;
    TweenParam MouseUp;

    static void Reflect(TypeBuilder<MenuItemParamater>& type);
};

/// A button of the menu. Once its page has set it up, it shrinks and sounds while it is held.
class MenuPageItemBase : public Component,
                         public IPointerClickHandler,
                         public IPointerUpHandler,
                         public IPointerDownHandler {
public:
    bool IsScale = true;
    Vec3 DefaultScale{1};
    ContentEvent<> ClickEvent;

    virtual void Init(const MenuItemParamater& param);

    void OnPointerClick(const PointerEventData&) override { ClickEvent.Invoke(); }
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;

    static void Reflect(TypeBuilder<MenuPageItemBase>& type);

protected:
    std::optional<MenuItemParamater> m_param;

private:
    std::string m_soundMouseDown;
    std::string m_soundMouseUp;
    int m_index = -1;  ///< The variation that the press played, so that the release matches it.
};

/// A button that slides in and out with its page, and takes no presses on the way.
class MenuPageTweenItem : public MenuPageItemBase {
public:
    /// Takes the present position as the resting place.
    void Init(const MenuItemParamater& param) override;
    /// `delayIndex` is its turn among the moving items. Without a tween it never calls back.
    void Show(bool isShow, bool isTween, float delayIndex, Action onCompleted = {});

    float TimeMoveIn() const { return m_param->MoveIn.Time; }
    float TimeMoveOut() const { return m_param->MoveOut.Time; }

private:
    void SetPressable(bool isPressable);

    Vec3 m_posMove{0};
    Vec3 m_posMoveIn{0};
    Vec3 m_posMoveOut{0};
    Ref<Collider2D> m_collider;  ///< May be none.
};

}  // namespace Marlo::UI
