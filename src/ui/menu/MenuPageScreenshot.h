#pragma once

#include "ui/menu/MenuPageTweener.h"

namespace Marlo::UI {

/// The menu's scenery with nothing in front of it but a hint, which a tap hides too.
class MenuPageScreenshot : public MenuPageTweener {
public:
    bool Hide = false;
    Ref<SceneObject> HintText;

    void Init() override;
    void Show();
    void SwitchStatus(bool hide);

    static void Reflect(TypeBuilder<MenuPageScreenshot>& type);
};

}  // namespace Marlo::UI
