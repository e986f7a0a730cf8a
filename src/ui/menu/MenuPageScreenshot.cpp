/*
 * Keeps the hint's visibility opposite to the Hide flag: Init leaves the page inactive with its
 * hint hidden, and Show activates both, while fading stays with the base page.
 */
#include "ui/menu/MenuPageScreenshot.h"

#include "ui/menu/MenuPageTweener.h"

namespace Marlo::UI {

REGISTER_TYPE(MenuPageScreenshot, MenuPageTweener);

void MenuPageScreenshot::Reflect(TypeBuilder<MenuPageScreenshot>& type) {
    type.Field("HintText", &MenuPageScreenshot::HintText);
}

void MenuPageScreenshot::Init() {
    MenuPageTweener::Init();
    SwitchStatus(true);
    Owner().SetActive(false);
}

void MenuPageScreenshot::Show() {
    SwitchStatus(false);
    Owner().SetActive(true);
}

void MenuPageScreenshot::SwitchStatus(bool hide) {
    Hide = hide;
    HintText->SetActive(!hide);
}

}  // namespace Marlo::UI
