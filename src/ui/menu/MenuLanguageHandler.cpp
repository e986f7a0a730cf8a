/*
 * Keeps one item per language key and reports when the player picks another language. Init fills
 * the map that Show and OnClick search, so it must run before them; m_current holds the key of the
 * selected item.
 */
#include "ui/menu/MenuLanguageHandler.h"

#include <stdexcept>

#include "ui/menu/MenuLanguageItem.h"
#include "ui/menu/MenuPageTweener.h"

namespace Marlo::UI {

REGISTER_TYPE(MenuLanguageHandler, MenuPageTweener);

void MenuLanguageHandler::Init() {
    MenuPageTweener::Init();
    for (MenuLanguageItem* item : GetComponentsInChildren<MenuLanguageItem>(Inactive::Include)) {
        // emplace does not overwrite, so a second item with the key "en" would throw here.
        if (!m_items.emplace(item->Key(), item).second) {
            throw std::invalid_argument(item->Describe() + " repeats another item's language");
        }
        item->Init(PARAM_SELECT, PARAM_PRESS);
        item->ClickEvent.Add({this, &MenuLanguageHandler::OnClick});
    }
}

void MenuLanguageHandler::Show(bool isShow, const std::string& key) {
    // An unknown key, or isShow false, leaves the selection as it is.
    if (MenuLanguageItem* item = Find(key); isShow && item) {
        item->Enter();
        m_current = key;
    }
}

void MenuLanguageHandler::OnClick(const std::string& key) {
    if (key == m_current) {
        return;
    }
    // The old item must exit before Show, which moves m_current to the new key.
    if (MenuLanguageItem* previous = Find(m_current)) {
        previous->Exit();
    }
    Show(true, key);
    ChangeLanguageEvent.Invoke(key);
    m_current = key;
}

MenuLanguageItem* MenuLanguageHandler::Find(const std::string& key) const {
    const auto found = m_items.find(key);
    return found == m_items.end() ? nullptr : found->second.Get();
}

}  // namespace Marlo::UI
