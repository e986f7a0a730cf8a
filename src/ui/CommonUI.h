#pragma once

#include <string>

#include "services/Marlo.h"
#include "ui/UIBase.h"
#include "ui/overlays/DialogHandler.h"
#include "ui/overlays/LetterBoxHandler.h"
#include "ui/overlays/LoadingHandler.h"

namespace Marlo::UI {

class AgeAppropriateTipHandler;
class CursorHandler;
class EndingHandler;
class OpeningHandler;

/// The screen set that stays for the whole run.
class CommonUI : public UIBase {
public:
    Ref<CursorHandler> Cursor;  ///< The game draws no cursor of its own, so this stays none.

    DialogHandler& Dialog() const { return *m_dialog; }
    LoadingHandler& Loading() const { return *m_loading; }
    LetterBoxHandler& LetterBox() const { return *m_letterBox; }
    AgeAppropriateTipHandler& AgeAppropriateTip() const { return *m_ageAppropriateTip; }

    // Each of these exists only while it plays.
    void ShowOpening(Action onCompleted);
    /// `onLoaded` runs once the ending has begun.
    void ShowEnding(Action onLoaded, Action onCompleted);

    static void Reflect(TypeBuilder<CommonUI>& type);

protected:
    void OnCreate() override;

private:
    Ref<DialogHandler> m_dialog;
    Ref<LoadingHandler> m_loading;
    Ref<LetterBoxHandler> m_letterBox;
    Ref<AgeAppropriateTipHandler> m_ageAppropriateTip;
    Ref<SceneObject> m_root;
    std::string m_pathOpening;
    Ref<OpeningHandler> m_opening;
    std::string m_pathEnding;
    Ref<EndingHandler> m_ending;
    std::string m_pathCursor;
};

}  // namespace Marlo::UI
