/*
 * Drives one language button through two animator flags and a collider. A click first selects the
 * button and then raises ClickEvent with its key, so listeners find it already marked. Init has to
 * come before the other calls, since it fetches the animator and collider and stores the flag
 * names.
 */
#include "ui/menu/MenuLanguageItem.h"

#include "engine/animation/Animator.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/physics/BoxCollider2D.h"
#include "services/input/InputEvents.h"

namespace Marlo::UI {

REGISTER_TYPE(MenuLanguageItem, Component);

void MenuLanguageItem::Reflect(TypeBuilder<MenuLanguageItem>& type) { type.Field("m_key", &MenuLanguageItem::m_key); }

void MenuLanguageItem::Init(std::string paramSelect, std::string paramPress) {
    m_animator = GetComponent<Animator>();
    m_collider = GetComponent<BoxCollider2D>();
    PARAM_SELECT = std::move(paramSelect);
    PARAM_PRESS = std::move(paramPress);
}

void MenuLanguageItem::Enter() {
    SetAnimatorParams(false, true);
    m_collider->SetEnabled(false);
}

void MenuLanguageItem::Exit() {
    // Clears the press flag as well, so the button falls back to its idle look.
    SetAnimatorParams(false, false);
    m_collider->SetEnabled(true);
}

void MenuLanguageItem::SetAnimatorParams(bool isPress, bool isSelect) {
    m_animator->SetBool(PARAM_PRESS, isPress);
    m_animator->SetBool(PARAM_SELECT, isSelect);
}

void MenuLanguageItem::OnPointerClick(const PointerEventData&) {
    Enter();
    ClickEvent.Invoke(m_key);
}

}  // namespace Marlo::UI
