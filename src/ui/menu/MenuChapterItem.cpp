/*
 * Turns the state of one chapter entry into animator parameters. Init has to come first, because
 * SwitchState and Play both use the animator and the parameter names it stores.
 */
#include "ui/menu/MenuChapterItem.h"

#include "engine/animation/Animator.h"

namespace Marlo::UI {

void MenuChapterParamater::Reflect(TypeBuilder<MenuChapterParamater>& type) {
    type.Field("TRIGGER_PLAY", &MenuChapterParamater::TRIGGER_PLAY)
        .Field("IS_LOCK", &MenuChapterParamater::IS_LOCK)
        .Field("IS_OPEN", &MenuChapterParamater::IS_OPEN)
        .Field("IS_SELECT", &MenuChapterParamater::IS_SELECT)
        .Field("IS_CLICK", &MenuChapterParamater::IS_CLICK);
}

REGISTER_TYPE(MenuChapterItem, Component);

void MenuChapterItem::Reflect(TypeBuilder<MenuChapterItem>& type) {
    type.Field("m_chapter", &MenuChapterItem::m_chapter)
        .Field("State", &MenuChapterItem::State)
        .Operation("TriggerUnlock", &MenuChapterItem::TriggerUnlock);
}

void MenuChapterItem::Init(const MenuChapterParamater& param) {
    m_param = param;
    m_animator = GetComponent<Animator>();
}

void MenuChapterItem::SwitchState(MenuChapterState state) {
    // State is stored first because IsOpen() reads it for the call below. The comparisons lean on
    // the enum's order: Select sends false, true, true, false for lock, open, select and click,
    // and Click differs only in the last. Close sends false four times.
    State = state;
    SetParamaters(state == MenuChapterState::Lock, IsOpen(), state >= MenuChapterState::Select,
                  state == MenuChapterState::Click);
}

void MenuChapterItem::SetParamaters(bool isLock, bool isOpen, bool isSelect, bool isClick) {
    m_animator->SetBool(m_param.IS_LOCK, isLock);
    m_animator->SetBool(m_param.IS_OPEN, isOpen);
    m_animator->SetBool(m_param.IS_SELECT, isSelect);
    m_animator->SetBool(m_param.IS_CLICK, isClick);
}

void MenuChapterItem::Play() { m_animator->SetTrigger(m_param.TRIGGER_PLAY); }

}  // namespace Marlo::UI
