/*
 * Gives menu buttons their press feedback and their slide in and out. Init copies the page's
 * parameters and records the present scale and position as the rest state, which the later tweens
 * are worked out from. Before that, presses give no feedback, while a tweened Show reads the
 * parameters without a check and so needs Init first. The sliding item also switches its collider,
 * so that it can be pressed only at its resting place.
 */
#include "ui/menu/MenuPageItem.h"

#include "engine/animation/Tweens.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/physics/Collider2D.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::UI {

void MenuItemParamater::Reflect(TypeBuilder<MenuItemParamater>& type) {
    type.Field("FadeIn", &MenuItemParamater::FadeIn)
        .Field("FadeOut", &MenuItemParamater::FadeOut)
        .Field("MoveInOffsetX", &MenuItemParamater::MoveInOffsetX)
        .Field("MoveInOffsetY", &MenuItemParamater::MoveInOffsetY)
        .Field("MoveOutOffsetX", &MenuItemParamater::MoveOutOffsetX)
        .Field("MoveOutOffsetY", &MenuItemParamater::MoveOutOffsetY)
        .Field("DelayItem", &MenuItemParamater::DelayItem)
        .Field("MoveIn", &MenuItemParamater::MoveIn)
        .Field("MoveOut", &MenuItemParamater::MoveOut)
        .Field("PressScale", &MenuItemParamater::PressScale)
        .Field("MouseDown", &MenuItemParamater::MouseDown)
        .Field("MouseUp", &MenuItemParamater::MouseUp);
}

REGISTER_TYPE(MenuPageItemBase, Component);

void MenuPageItemBase::Reflect(TypeBuilder<MenuPageItemBase>& type) {
    type.Field("m_soundMouseDown", &MenuPageItemBase::m_soundMouseDown)
        .Field("m_soundMouseUp", &MenuPageItemBase::m_soundMouseUp)
        .Field("ClickEvent", &MenuPageItemBase::ClickEvent);
}

void MenuPageItemBase::Init(const MenuItemParamater& param) {
    m_param = param;
    DefaultScale = GetTransform().LocalScale();
    // PressScale has to differ from both the x and the y scale: at a scale of (1, 1) a PressScale
    // of 0.9 turns scaling on, and 1 turns it off.
    IsScale = DefaultScale.x != param.PressScale && DefaultScale.y != param.PressScale;
}

void MenuPageItemBase::OnPointerDown(const PointerEventData&) {
    if (!m_param) {
        return;
    }
    if (IsScale) {
        // The factor works on the resting scale: a rest of 2 and a PressScale of 0.9 give 1.8.
        // Depth is left as it is.
        const Vec3 pressed = DefaultScale * Vec3(m_param->PressScale, m_param->PressScale, 1);
        Tweens::Scale(GetTransform(), pressed, m_param->MouseDown.Time).SetEase(m_param->MouseDown.Curve);
    }
    if (!m_soundMouseDown.empty()) {
        m_index = PraxAudioManager::I()->PlaySoundOneShotMono(m_soundMouseDown);
    }
}

void MenuPageItemBase::OnPointerUp(const PointerEventData&) {
    if (!m_param) {
        return;
    }
    if (IsScale) {
        const TweenParam& release = m_param->MouseUp;
        Tweens::Scale(GetTransform(), DefaultScale, release.Time).SetDelay(release.Delay).SetEase(release.Curve);
    }
    if (!m_soundMouseUp.empty()) {
        m_index = PraxAudioManager::I()->PlaySoundOneShotMono(m_soundMouseUp, m_index);
    }
}

REGISTER_TYPE(MenuPageTweenItem, MenuPageItemBase);

void MenuPageTweenItem::Init(const MenuItemParamater& param) {
    MenuPageItemBase::Init(param);
    m_posMove = GetTransform().LocalPosition();
    // With a rest at x = 100, a MoveInOffsetX of 30 and a MoveOutOffsetX of 20, the item enters
    // from 130 and leaves towards 80.
    m_posMoveIn = m_posMove + Vec3(param.MoveInOffsetX, param.MoveInOffsetY, 0);
    m_posMoveOut = m_posMove - Vec3(param.MoveOutOffsetX, param.MoveOutOffsetY, 0);
    m_collider = GetComponent<Collider2D>();
}

void MenuPageTweenItem::Show(bool isShow, bool isTween, float delayIndex, Action onCompleted) {
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vec3(1));
    if (!isTween) {
        // A hidden item goes to the start of its entrance, not to the end of its exit.
        transform.SetLocalPosition(isShow ? m_posMove : m_posMoveIn);
        SetPressable(isShow);
        return;
    }
    // Off before the delay too, so an item waiting for its turn takes no presses. After an exit it
    // stays off until the item is shown again.
    SetPressable(false);
    transform.SetLocalPosition(isShow ? m_posMoveIn : m_posMove);
    const auto arrive = [this, isShow, onCompleted] {
        if (isShow) {
            SetPressable(true);
        }
        onCompleted();
    };
    const TweenParam& move = isShow ? m_param->MoveIn : m_param->MoveOut;
    // With a Delay of 0.2 and a DelayItem of 0.1, turn 3 starts after 0.2 + 0.1 * 3 = 0.5 seconds.
    Tweens::LocalMove(transform, isShow ? m_posMove : m_posMoveOut, move.Time)
        .SetDelay(move.Delay + m_param->DelayItem * delayIndex)
        .SetEase(move.Curve)
        .OnComplete({this, arrive});
}

void MenuPageTweenItem::SetPressable(bool isPressable) {
    if (m_collider) {
        m_collider->SetEnabled(isPressable);
    }
}

}  // namespace Marlo::UI
