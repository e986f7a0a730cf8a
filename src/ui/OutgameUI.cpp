/*
 * Clears the mask, then loads the menu under this set's own object and hands it the caller's
 * callbacks.
 */
#include "ui/OutgameUI.h"

#include "platform/dorva/DorvaUIController.h"
#include "platform/screens/HeskAgreementController.h"
#include "services/Chapter.h"
#include "ui/TemplateLoading.h"
#include "ui/UIBase.h"
#include "ui/menu/MenuHandler.h"

namespace Marlo::UI {

REGISTER_TYPE(OutgameUI, UIBase);

void OutgameUI::Reflect(TypeBuilder<OutgameUI>& type) {
    type.Field("HeskAgreementController", &OutgameUI::HeskAgreementController)
        .Field("DorvaAgreementController", &OutgameUI::DorvaAgreementController)
        .Field("m_mask", &OutgameUI::m_mask)
        .Field("m_menuPath", &OutgameUI::m_menuPath);
}

void OutgameUI::Init(Chapter chapter, Callback<void(Chapter, float)> onNewChapter, Action onContinue,
                     Action onCompleted) {
    m_mask->OnBlack(false);
    // Captures the parameters by copy, since the load may finish after `Init` has returned.
    const auto keep = [=, this](MenuHandler& menu) {
        Menu = &menu;
        menu.Owner().SetAsFirstSibling();  // Below the mask and the agreement screens.
        menu.Init(chapter, onNewChapter, onContinue);
        // Runs last, so the caller finds `Menu` set and initialised.
        onCompleted();
    };
    LoadChild<MenuHandler>(m_menuPath, Owner(), {this, keep});
}

}  // namespace Marlo::UI
