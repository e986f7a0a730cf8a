/*
 * Runs the in-game screens by passing calls on to the handlers in its fields. Two things it keeps
 * itself: the notebook, which `Init` loads and joins to the item card by events, and the list of
 * holds on the block mask. Spoken lines are looked up by key in the language manager and go out
 * with their voice. The upper mask does the black fades, while the lower one, given a clear
 * colour, catches clicks.
 */
#include "ui/IngameUI.h"

#include "engine/animation/Ease.h"
#include "engine/render/Bloom.h"
#include "game/cinema/CinemaDynamicText.h"
#include "services/Chapter.h"
#include "services/audio/PraxAudioManager.h"
#include "services/input/InputManager.h"
#include "services/input/LockType.h"
#include "services/language/LanguageManager.h"
#include "services/views/ViewManager.h"
#include "ui/TemplateLoading.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "ui/notebook/ItemPageHandler.h"
#include "ui/overlays/ChapterTitleHandler.h"

namespace Marlo::UI {

// Adding and removing must name the same set, or a lock would outlast the mask.
constexpr LockType BLOCK_MASK_LOCK = LockType::Click | LockType::Zoom;

REGISTER_TYPE(IngameUI, UIBase);

void IngameUI::Reflect(TypeBuilder<IngameUI>& type) {
    type.Field("m_lowerMask", &IngameUI::m_lowerMask)
        .Field("m_upperMask", &IngameUI::m_upperMask)
        .Field("m_chapterTitle", &IngameUI::m_chapterTitle)
        .Field("m_dynamicText", &IngameUI::m_dynamicText)
        .Field("m_itemPage", &IngameUI::m_itemPage)
        .Field("m_tutorial", &IngameUI::m_tutorial)
        .Field("m_notebookRoot", &IngameUI::m_notebookRoot)
        .Field("m_notebookIngamePath", &IngameUI::m_notebookIngamePath)
        .Field("m_notebookDLCPath", &IngameUI::m_notebookDLCPath)
        .Field("m_gameOverMaskDuration", &IngameUI::m_gameOverMaskDuration)
        .Field("m_tweenGameOver", &IngameUI::m_tweenGameOver)
        .Field("m_quote", &IngameUI::m_quote)
        .Field("m_os", &IngameUI::m_os)
        .Field("m_backHandler", &IngameUI::m_backHandler);
}

void IngameUI::Init(FlowMode mode, Action onCompleted) {
    m_lowerMask->OnBlack(false);
    m_upperMask->OnBlack(false);
    m_itemPage->Init();
    m_os->Init();
    m_tutorial->Init();
    const auto keep = [this, onCompleted](NotebookManager& notebook) {
        // Joined up first, so that the caller's callback already finds `Notebook()` set and its
        // events connected.
        Connect(notebook);
        onCompleted();
    };
    LoadChild<NotebookManager>(mode == FlowMode::DLC ? m_notebookDLCPath : m_notebookIngamePath, *m_notebookRoot,
                               {this, keep});
}

void IngameUI::Connect(NotebookManager& notebook) {
    m_notebook = &notebook;
    notebook.Init();
    m_itemPage->SetTargetPosition(notebook.GettingPoint());
    m_itemPage->PlayEffectEvent.Add({&notebook, &NotebookManager::PlayBookEffect});
    notebook.GetItemEvent.Add({m_itemPage, &ItemPageHandler::Get});
    notebook.ClickItemEvent.Add({m_itemPage, &ItemPageHandler::Click});
}

bool IngameUI::IsRunningItemPage() const { return m_itemPage->IsRunning(); }

void IngameUI::OnLateUpdate() {
    // The open notebook, an item's card and a tutorial lie over the back button and take the taps around them; the
    // shared dialog, above every set, takes all of them.
    const bool isNotebookUp =
        m_notebook && m_notebook->State() != NotebookState::Icon && m_notebook->State() != NotebookState::Hidden;
    // The shared set may be none, which counts as no dialog.
    const Ref<CommonUI>& common = UIManager::I()->CommonUI;
    const bool isDialogUp = common && !common->Dialog().IsFree();
    // Worked out afresh on each late update, so nothing has to tell the back button when a cover
    // goes away.
    m_backHandler->SetCovered(isNotebookUp || IsRunningItemPage() || m_tutorial->IsBlocking() || isDialogUp);
}

void IngameUI::ShowOS(const std::string& key, OSLayer layer, float delay, Action onCompleted) {
    LanguageManager& language = LanguageManager::I();
    const std::string text = language.GetMessage(key);
    if (text.empty()) {
        onCompleted();
        return;
    }
    m_os->Owner().SetActive(true);
    // The voice is optional: a key without one still shows its text.
    if (const std::string voice = language.GetVoiceKey(key); !voice.empty()) {
        PraxAudioManager::I()->PlayVoice(voice);
    }
    m_os->Show(text, layer, language.GetOSTime(key), delay, {}, std::move(onCompleted));
}

// The key is taken by value because the coroutine runs on past the call, when a caller's string
// may be gone.
Routine IngameUI::PrepareOS(std::string key, OSLayer layer) {
    co_await NextFrame();
    LanguageManager& language = LanguageManager::I();
    if (const std::string voice = language.GetVoiceKey(key); !voice.empty()) {
        PraxAudioManager::I()->PreloadVoice(voice);
    }
    co_await NextFrame();
    m_os->Prepare(language.GetMessage(key), layer);
}

void IngameUI::PlayQuote(const std::string& key, Action onShown) {
    m_quote->Show(LanguageManager::I().GetMessage(key), LanguageManager::I().GetOSTime(key), std::move(onShown));
}

void IngameUI::PlayChapterTitle(Chapter chapter, Action onCompleted) {
    m_chapterTitle->Show(chapter, std::move(onCompleted));
}

void IngameUI::FadeQuote(bool isShow, float duration, float delay, Ease ease, Action onCompleted) {
    m_upperMask->OnEaseBlack(isShow, duration, delay, ease, std::move(onCompleted));
}

void IngameUI::FadeChapterTitle(bool isShow, float duration, float delay, Ease ease, Action onCompleted) {
    // Quote and title share the upper mask, so one can't be faded apart from the other.
    FadeQuote(isShow, duration, delay, ease, std::move(onCompleted));
}

void IngameUI::ShowDynamicText(const DynamicTextInfo& info) { m_dynamicText->Show(info); }

void IngameUI::GameOver(Action onCompleted) {
    // The puzzle camera's bloom goes off in the fade's callback, before the caller's own; a camera
    // without one is left alone.
    m_upperMask->OnEaseBlack(true, m_gameOverMaskDuration, 0, Ease::Linear, [onCompleted] {
        if (Bloom* bloom = ViewManager::I()->PuzzleView().Camera()->GetComponent<Bloom>()) {
            bloom->SetEnabled(false);
        }
        onCompleted();
    });
}

void IngameUI::ShowBlockMask(const Object& holder, Action onClick) {
    // Dropping the holder's earlier hold keeps it to one entry and moves it to the end: with A and
    // B holding, showing A again leaves B, A, and the next click is A's.
    ReleaseBlockHold(&holder);
    m_blockHolds.push_back({&holder, std::move(onClick)});
    InputManager::I()->AddLock(BLOCK_MASK_LOCK);
    m_lowerMask->OnColor(true, Color::Clear(), {this, &IngameUI::OnBlockMaskClick});
}

void IngameUI::HiddenBlockMask(const Object& holder) {
    // With A and B holding, A's release leaves B and the mask stays up; B's then empties the list
    // and takes it down.
    if (!ReleaseBlockHold(&holder)) {
        m_lowerMask->OnColor(false, Color::Clear());
        InputManager::I()->RemoveLock(BLOCK_MASK_LOCK);
    }
}

bool IngameUI::ReleaseBlockHold(const Object* holder) {
    // Called with null, this drops only the holds whose holder is gone, since no living holder
    // equals null.
    std::erase_if(m_blockHolds, [holder](const BlockHold& hold) { return !hold.holder || hold.holder == holder; });
    return !m_blockHolds.empty();
}

void IngameUI::OnBlockMaskClick() {
    if (!ReleaseBlockHold(nullptr)) {  // Its holders were destroyed without letting go.
        // The list is empty here, so the call goes on to take the mask down whichever holder it
        // names.
        HiddenBlockMask(*this);
        return;
    }
    // Done before the holder's action runs, so that an action which hides the mask or shows it
    // anew has the last word.
    m_lowerMask->OnColor(true, Color::Clear(), {this, &IngameUI::OnBlockMaskClick});
    // The action is moved out before it runs, so it may change `m_blockHolds`, even remove its own
    // entry, without destroying itself midway. The hold stays, with an empty action, until its
    // holder lets go or shows the mask again.
    std::exchange(m_blockHolds.back().onClick, {})();
}

}  // namespace Marlo::UI
