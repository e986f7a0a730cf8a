#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "services/Chapter.h"
#include "services/tween/TweenParam.h"
#include "services/tween/TweenTextFade.h"
#include "ui/UIBase.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/overlays/BackHandler.h"
#include "ui/overlays/MaskHandler.h"
#include "ui/overlays/OSManager.h"
#include "ui/overlays/TutorialHandler.h"

namespace Marlo::Cinemas {
class CinemaDynamicText;
struct DynamicTextInfo;
}  // namespace Marlo::Cinemas

namespace Marlo::UI {

class ChapterTitleHandler;
class ItemPageHandler;

/// The screen set of a running game: masks, lines of text, the notebook, tutorials and the back button.
class IngameUI : public UIBase {
public:
    /// Loads that story's notebook.
    void Init(FlowMode mode, Action onCompleted);

    /// None until `Init` has completed.
    Ref<NotebookManager> Notebook() const { return m_notebook; }
    /// The upper mask, which fades to and from black.
    MaskHandler& Mask() const { return *m_upperMask; }
    BackHandler& Back() const { return *m_backHandler; }
    TutorialHandler& Tutorial() const { return *m_tutorial; }
    TextFadeState OSState() const { return m_os->State(); }
    bool IsRunningItemPage() const;

    /// Shows a line with its voice. An unknown key calls back at once, and a line that is cut short never does.
    void ShowOS(const std::string& key, OSLayer layer = OSLayer::Lower, float delay = 0, Action onCompleted = {});
    /// Makes a line that is to be shown soon ready ahead, so that the frame that shows it does neither: in the next
    /// frame its voice is opened and starts decoding, and in the one after that its text is laid out with its glyphs.
    /// An unknown key does nothing.
    Routine PrepareOS(std::string key, OSLayer layer = OSLayer::Lower);
    void FadeOutOS() { m_os->FadeOut(); }
    void HiddenOS() { m_os->Hidden(); }

    /// Calls back once the quote has faded in; it then leaves by itself.
    void PlayQuote(const std::string& key, Action onShown);
    void PlayChapterTitle(Chapter chapter, Action onCompleted);
    // The fade actions of those two.
    void FadeQuote(bool isShow, float duration, float delay, Ease ease, Action onCompleted);
    void FadeChapterTitle(bool isShow, float duration, float delay, Ease ease, Action onCompleted);

    void ShowDynamicText(const DynamicTextInfo& info);

    /// Fades to black.
    void GameOver(Action onCompleted);
    /// Shows or hides the notebook.
    void ShowUI(bool isShow) { m_notebookRoot->SetActive(isShow); }

    /// Catches clicks anywhere, and keeps taps and pinches from the room, for as long as `holder` or anyone else
    /// holds it. The next click runs the latest holder's `onClick`, once; showing it again replaces that.
    void ShowBlockMask(const Object& holder, Action onClick);
    /// Lets go of the mask. Once nobody holds it, it goes down and those two locks are cleared, whoever set them.
    void HiddenBlockMask(const Object& holder);

    static void Reflect(TypeBuilder<IngameUI>& type);

protected:
    void OnLateUpdate() override;

private:
    struct BlockHold {
        Ref<const Object> holder;
        Action onClick;
    };

    void Connect(NotebookManager& notebook);
    /// Forgets `holder`'s hold and any whose holder is gone; false when nobody holds the mask any more.
    bool ReleaseBlockHold(const Object* holder);
    void OnBlockMaskClick();

    Ref<MaskHandler> m_lowerMask;
    std::vector<BlockHold> m_blockHolds;  ///< The latest last.
    Ref<MaskHandler> m_upperMask;
    Ref<ChapterTitleHandler> m_chapterTitle;
    Ref<CinemaDynamicText> m_dynamicText;
    Ref<ItemPageHandler> m_itemPage;
    Ref<TutorialHandler> m_tutorial;
    Ref<SceneObject> m_notebookRoot;
    std::string m_notebookIngamePath;
    std::string m_notebookDLCPath;
    Ref<NotebookManager> m_notebook;
    float m_gameOverMaskDuration = 1;
    TweenParam m_tweenGameOver;
    Ref<TweenTextFade> m_quote;
    Ref<OSManager> m_os;
    Ref<BackHandler> m_backHandler;
};

}  // namespace Marlo::UI
