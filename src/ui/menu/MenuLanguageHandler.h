#pragma once

#include <map>
#include <string>

#include "ui/menu/MenuPageTweener.h"

namespace Marlo::UI {

class MenuLanguageItem;

/// The language page: one button a language, of which one is selected.
class MenuLanguageHandler : public MenuPageTweener {
public:
    static constexpr const char* PARAM_SELECT = "IsSelect";
    static constexpr const char* PARAM_PRESS = "IsPress";

    Event<const std::string&> ChangeLanguageEvent;

    void Init() override;
    /// Marks the language as the current one.
    void Show(bool isShow, const std::string& key);
    void OnClick(const std::string& key);

private:
    MenuLanguageItem* Find(const std::string& key) const;

    std::map<std::string, Ref<MenuLanguageItem>> m_items;
    std::string m_current;
};

}  // namespace Marlo::UI
