#pragma once

#include <string>

#include "services/Chapter.h"
#include "ui/UIBase.h"
#include "ui/overlays/MaskHandler.h"

namespace Marlo::UI {

class DorvaUIController;
class HeskAgreementController;
class MenuHandler;

/// The screen set of the main menu.
class OutgameUI : public UIBase {
public:
    Ref<MenuHandler> Menu;  ///< From the end of `Init` on.
    Ref<UI::HeskAgreementController> HeskAgreementController;
    Ref<DorvaUIController> DorvaAgreementController;  ///< Only in the second publisher's edition.

    MaskHandler& Mask() const { return *m_mask; }
    /// The menu's template.
    const std::string& MenuPath() const { return m_menuPath; }

    /// Loads the menu. `onNewChapter` gets the chosen chapter and the seconds to wait before fading out.
    void Init(Chapter chapter, Callback<void(Chapter, float)> onNewChapter, Action onContinue, Action onCompleted);

    static void Reflect(TypeBuilder<OutgameUI>& type);

private:
    Ref<MaskHandler> m_mask;
    std::string m_menuPath;
};

}  // namespace Marlo::UI
