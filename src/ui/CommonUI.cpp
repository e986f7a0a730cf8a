/*
 * Sets up the dialog and the age tip when the set is created, and loads the opening or the ending
 * under `m_root` only when one is to play. Each show method nests its callbacks: the load hands
 * over the handler, which is kept in a field, initialised and shown, and its finish runs the
 * caller's callback and then unloads it.
 */
#include "ui/CommonUI.h"

#include "platform/screens/AgeAppropriateTipHandler.h"
#include "ui/TemplateLoading.h"
#include "ui/UIBase.h"
#include "ui/overlays/EndingHandler.h"
#include "ui/overlays/OpeningHandler.h"
#include "ui/widgets/Cursor.h"

namespace Marlo::UI {

REGISTER_TYPE(CommonUI, UIBase);

void CommonUI::Reflect(TypeBuilder<CommonUI>& type) {
    type.Field("m_dialog", &CommonUI::m_dialog)
        .Field("m_loading", &CommonUI::m_loading)
        .Field("m_letterBox", &CommonUI::m_letterBox)
        .Field("m_ageAppropriateTip", &CommonUI::m_ageAppropriateTip)
        .Field("m_root", &CommonUI::m_root)
        .Field("m_pathOpening", &CommonUI::m_pathOpening)
        .Field("m_pathEnding", &CommonUI::m_pathEnding)
        .Field("m_pathCursor", &CommonUI::m_pathCursor);
}

void CommonUI::OnCreate() {
    m_dialog->Init();
    m_ageAppropriateTip->Init();
}

void CommonUI::ShowOpening(Action onCompleted) {
    const auto finish = [this, onCompleted] {
        // The caller goes first, while the overlay still exists.
        onCompleted();
        UnloadChild(m_opening);
    };
    const auto play = [this, finish](OpeningHandler& opening) {
        m_opening = &opening;
        opening.Init();
        opening.Show({this, finish});
    };
    LoadChild<OpeningHandler>(m_pathOpening, *m_root, {this, play});
}

void CommonUI::ShowEnding(Action onLoaded, Action onCompleted) {
    const auto finish = [this, onCompleted] {
        onCompleted();
        UnloadChild(m_ending);
    };
    const auto play = [this, finish, onLoaded](EndingHandler& ending) {
        // Set before `Init`, whose callback shows the ending through this field.
        m_ending = &ending;
        ending.Init({this, [this, finish] { m_ending->Show({this, finish}); }});
        onLoaded();
    };
    LoadChild<EndingHandler>(m_pathEnding, *m_root, {this, play});
}

}  // namespace Marlo::UI
