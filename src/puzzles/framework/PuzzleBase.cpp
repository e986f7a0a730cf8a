/*
 * Takes a puzzle from its row in `PuzzleManager` through entry, play or preview, and exit.
 * `InitView` stores the key's state, and once the fade has completed `OnEnter` branches on it, so
 * the state has to be read before the fade ends. Either exit lets go of the back key, waits in a
 * routine and then raises an action with `Key`. `m_isEndOwed` carries a solved puzzle over a
 * showing that was cut short. Taken items go to the notebook and come back through
 * `GetItemCompleted`.
 */
#include "puzzles/framework/PuzzleBase.h"

#include <cmath>
#include <stdexcept>

#include "game/Main.h"
#include "platform/analytics/MarloAnalyticsManager.h"
#include "puzzles/framework/PuzzleItemGetter.h"
#include "puzzles/framework/PuzzleManager.h"
#include "puzzles/framework/PuzzleStateChanger.h"
#include "puzzles/framework/PuzzleTimeData.h"
#include "services/events/ActionEvent.h"
#include "services/input/BackController.h"
#include "services/views/View.h"
#include "services/views/ViewManager.h"
#include "ui/IngameUI.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/overlays/BackHandler.h"
#include "ui/overlays/MaskHandler.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleBase, Component);

namespace {

constexpr float BLUR_TIME = 0.5f;
constexpr float BLACK_MASK_TIME = 3;

IngameUI& Hud() { return *UIManager::I()->Ingame; }

}  // namespace

void PuzzleBase::OnCreate() {
    // Inactive children are included, so a getter that only appears later in play already counts
    // towards the total that `GetItemCompleted` compares with.
    for (PuzzleStateChanger* changer : GetComponentsInChildren<PuzzleStateChanger>(Inactive::Include)) {
        m_changers.emplace_back(changer);
    }
    for (PuzzleItemGetter* getter : GetComponentsInChildren<PuzzleItemGetter>(Inactive::Include)) {
        m_getters.emplace_back(getter);
        getter->ClickEvent.Add({this, &PuzzleBase::GetItem});
    }
}

void PuzzleBase::Init(Marlo::Chapter chapter) {
    Chapter = chapter;
    Owner().SetActive(false);
    m_info = PuzzleManager::I()->GetInfo(Key);
    // Everything below reads the row, so an unknown key stops here, with the object already
    // hidden.
    if (!m_info) {
        throw std::out_of_range(fmt::format("Not find puzzle '{}'", Key));
    }
    // This points into the row and copies nothing, so the row has to outlive the puzzle.
    m_OS = &m_info->OS;
    PuzzleManager::I()->CheckMask();
    for (const Ref<PuzzleStateChanger>& changer : m_changers) {
        changer->Show(Chapter);
    }
    RenderView = &ViewManager::I()->PuzzleView();
    for (const Ref<PuzzlePreviewClickable>& clickable : m_previewClickables) {
        clickable->InitAction({this, &PuzzleBase::TriggerPreview});
    }
}

// Read once for each showing, so that entry and preview taps go by the same state even if the
// key's state changes meanwhile.
void PuzzleBase::InitView() { m_enterState = PuzzleManager::I()->GetState(Key); }

Tween PuzzleBase::Fade(bool isShow, float duration, float delay, Ease ease, Action onFaded) {
    return isShow ? Show(duration, delay, ease, std::move(onFaded)) : Hidden(duration, delay, ease, std::move(onFaded));
}

Tween PuzzleBase::Show(float duration, float delay, Ease ease, Action onShown) {
    const auto activate = [this] {
        Owner().SetActive(true);
        PuzzleManager::I()->CheckMask();
    };
    const auto enter = [this, onShown] {
        OnEnter();
        onShown();
    };
    // An instant entry ignores `delay` and `ease` and puts up no block mask.
    if (duration <= 0) {
        RenderView->DoFade(1, 0).OnComplete({this, enter});
        activate();
        // A second tween, because the caller may put it into a sequence or replace its callbacks.
        return RenderView->DoFade(1, 0);
    }
    const auto start = [this, activate] {
        Hud().ShowBlockMask(*this, {});
        // The alpha is cleared before the object is activated, or the puzzle could appear at its
        // old opacity before fading in.
        RenderView->SetAlpha(0);
        activate();
    };
    return RenderView->DoFade(1, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .OnStart({this, start})
        .OnComplete({this, enter});
}

Tween PuzzleBase::Hidden(float duration, float delay, Ease /*ease*/, Action onHidden) {
    if (duration <= 0) {
        Owner().SetActive(false);
        onHidden();
        PuzzleManager::I()->CheckMask();
        return RenderView->DoFade(0, 0);
    }
    // The object goes off before the masks are dealt with, and the caller hears of it last, when
    // all of that is settled.
    const auto finish = [this, onHidden] {
        Owner().SetActive(false);
        Hud().HiddenBlockMask(*this);
        PuzzleManager::I()->CheckMask();
        onHidden();
    };
    return RenderView->DoFade(0, duration).SetDelay(delay).SetEase(Ease::Linear).OnComplete({this, finish});
}

void PuzzleBase::OnEnter() {
    m_isTriggerClick = false;
    // Copied anew at each entry, so a change that a kind makes to `m_time` lasts for one showing.
    m_time = m_info->Time;
    switch (m_enterState) {
        case PuzzleState::Before:
            OnAction(m_info->IsEnterBefore, OS_Before());
            BeforePuzzle();
            break;
        case PuzzleState::Current:
            EnterCurrent();
            break;
        case PuzzleState::After:
            OnAction(m_info->IsEnterAfter, OS_After());
            AfterPuzzle();
            break;
        case PuzzleState::Skip:
        case PuzzleState::Unknown:
            break;
    }
    OnPuzzleShow.Invoke();
}

// Play begins with input free: the mask from the fade is taken down first. The spent time is
// counted from this entry, so an earlier showing that was left unsolved adds nothing to it.
void PuzzleBase::EnterCurrent() {
    Hud().HiddenBlockMask(*this);
    // The last move was made while the puzzle was being left, so nothing remains to be played.
    if (m_isEndOwed) {
        OnExit();
        return;
    }
    ShowOS(OS_Start());
    CurrentPuzzle();
    RegisterAndroidBack(m_info->IsShowBackBtn);
    if (m_info->IsShowBackBtn) {
        RegisterAndShowBackBtn();
    }
    if (m_info->IsAnalytic) {
        m_puzzleStartTime = Time::Now();
    }
}

// Sets up a preview: who answers the back key, whether a mask catches taps, and what ends the
// showing. The cases that break go on to show the line at once. `NoEnter` shows none, and
// `DelayOSAndCountDown` returns because its line comes later.
void PuzzleBase::OnAction(PuzzleEnterType enterType, const std::string& key) {
    switch (enterType) {
        case PuzzleEnterType::NoEnter:
            return;
        case PuzzleEnterType::CountDownToExit:
            RegisterAndroidBack(false);
            Hud().ShowBlockMask(*this, {});
            OnCountDownToExit();
            break;
        case PuzzleEnterType::ClickToExit:
            RegisterAndroidBack(false);
            Hud().ShowBlockMask(*this, {this, &PuzzleBase::OnClickToExit});
            break;
        case PuzzleEnterType::BackButton:
            RegisterAndroidBack(true);
            RegisterAndShowBackBtn();
            Hud().ShowBlockMask(*this, {});
            break;
        case PuzzleEnterType::DelayOSAndCountDown:
            RegisterAndroidBack(false);
            Hud().ShowBlockMask(*this, {});
            OnDelayOSAndCountDown(key);
            return;
        case PuzzleEnterType::BackButtonAndPreviewBack:
            RegisterAndroidBack(true);
            RegisterAndShowBackBtn();
            // The mask has to go here, because a tap on the background also leaves this kind of
            // preview and must be able to reach it.
            Hud().HiddenBlockMask(*this);
            break;
    }
    ShowOS(key);
}

// The line's delay and the count-down both start now, not one after the other. With
// `CountDownToExit` at 4, the line appears after 1 second and `Puzzle_Pending` follows 3 seconds
// later. Once the line is up, a tap on the mask ends it and asks to leave.
void PuzzleBase::OnDelayOSAndCountDown(const std::string& key) {
    const auto leave = [this] {
        RaiseAction(ActionType::OS_End);
        OnClickToExit();
    };
    DelayCall(TIME_DELAYOS_SHOW, [this, key, leave] {
        ShowOS(key);
        // After a very short count-down, nothing would take the mask away again.
        if (Owner().IsActive()) {
            Hud().ShowBlockMask(*this, {this, leave});
        }
    });
    OnCountDownToExit();
}

// With a back button on screen, the back key does the same as the button; without one, it asks
// whether to go home.
void PuzzleBase::RegisterAndroidBack(bool isShowBackBtn) {
    BackController::Register(BackPriority::Puzzle,
                             {this, isShowBackBtn ? &PuzzleBase::OnBackClick : &PuzzleBase::AskToGoHome});
}

void PuzzleBase::AskToGoHome() {
    const auto confirm = [this] {
        // An empty action takes the question's place, so another press of back cannot ask again
        // once the player has agreed.
        BackController::Register(BackPriority::Puzzle, {});
        SetBlur(false);
    };
    SetBlur(true);
    Main::I()->GoHome({this, confirm}, {this, [this] { SetBlur(false); }});
}

void PuzzleBase::SetBlur(bool show) {
    if (show) {
        ViewManager::I()->FadeInIrisBlur(ViewLayer::Puzzle, BLUR_TIME);
    } else {
        ViewManager::I()->FadeOuIrisBlur(ViewLayer::Puzzle, BLUR_TIME);
    }
}

void PuzzleBase::OnExit() {
    // A closing scene may end again while the puzzle is left or shown anew: this showing is already on its way out.
    if (m_end.IsRunning()) {
        return;
    }
    BackController::Unregister(BackPriority::Puzzle);
    // The next steps are needed once, however often a solved puzzle is left before its end is raised.
    if (!std::exchange(m_isEndOwed, true)) {
        PreloadNextStep();
    }
    // From here on the steps run for a hidden puzzle too; only the wait before `Puzzle_End` needs
    // an active object.
    UnregisterAndHideBackBtn();
    // A hidden puzzle raises its end when it is shown again.
    if (Owner().IsActive()) {
        m_end = StartRoutine(PuzzleEnd());
    }
    OnPuzzleHide.Invoke();
    SendSpentTime();
}

Routine PuzzleBase::PuzzleEnd() {
    co_await Seconds(m_time.Success);
    // Cleared before the event is raised, so a listener that looks at this puzzle finds no end
    // owed any more.
    m_isEndOwed = false;
    RaiseAction(ActionType::Puzzle_End, Key);
}

void PuzzleBase::SendSpentTime() {
    // Taking the start time also clears it, so one start is sent at most once, and a puzzle
    // without `IsAnalytic` sends nothing.
    if (const std::optional<float> startTime = std::exchange(m_puzzleStartTime, std::nullopt)) {
        PuzzleTimeData data;
        data.PuzzleKey = Key;
        // Rounded up to whole seconds: 12.3 seconds are sent as 13.
        data.TimeInSecond = static_cast<int>(std::ceil(Time::Now() - *startTime));
        MarloAnalyticsManager::Send(MarloAnalyticsConstants::PUZZLE_ACTION, PuzzleActionConst::SpentTime, data);
    }
}

// Only the event waits for `delay`. The back key is let go, the hide event fires and the pending
// line shows at once, so back cannot start another exit during the wait.
void PuzzleBase::OnPending(float delay) {
    BackController::Unregister(BackPriority::Puzzle);
    StartRoutine(PuzzlePending(delay));
    OnPuzzleHide.Invoke();
    ShowOS(OS_Pending());
}

Routine PuzzleBase::PuzzlePending(float delay) {
    co_await Seconds(delay);
    RaiseAction(ActionType::Puzzle_Pending, Key);
}

void PuzzleBase::OnBackClick() {
    UnregisterAndHideBackBtn();
    OnPending(m_time.ClickToExit);
}

void PuzzleBase::OnClickToExit() {
    // Only the first tap of a showing counts; `OnEnter` resets the flag. Without it, each further
    // tap on the mask would start another wait and raise `Puzzle_Pending` again.
    if (!std::exchange(m_isTriggerClick, true)) {
        OnPending(m_time.ClickToExit);
    }
}

void PuzzleBase::OnCountDownToExit() { OnPending(m_time.CountDownToExit); }

void PuzzleBase::PreloadNextStep() { RaiseAction(ActionType::Preload_NextStep); }

void PuzzleBase::RegisterAndShowBackBtn() {
    m_isBackBtnEnabled = true;
    Hud().Back().Show({this, &PuzzleBase::OnBackClick});
}

void PuzzleBase::UnregisterAndHideBackBtn() {
    m_isBackBtnEnabled = false;
    Hud().Back().Hidden();
}

const PuzzleChapterOS& PuzzleBase::Lines() const {
    // Static because a reference into it may be returned. It stands in while `m_OS` is null, as it
    // is before `Init`.
    static const PuzzleOSInfo NO_LINES;
    return (m_OS ? *m_OS : NO_LINES).GetKey(Chapter);
}

void PuzzleBase::ShowOS(const std::string& key) {
    if (!key.empty()) {
        RaiseAction(ActionType::OS_Lower, key);
    }
}

void PuzzleBase::PrepareOS(const std::string& key) {
    if (!key.empty()) {
        // The routine is started on the HUD and not on a puzzle, which is why this can be static.
        Hud().StartRoutine(Hud().PrepareOS(key));
    }
}

bool PuzzleBase::IsPreviewClickableEnabled(PuzzlePreviewType type) const {
    if (type == PuzzlePreviewType::Background) {
        // In a preview the background always acts. During play it acts only as a second back
        // button, so not once the button has been hidden by an exit.
        return IsPreview() || (m_enterState == PuzzleState::Current && m_info->IsShowBackBtn && m_isBackBtnEnabled);
    }
    return type == PuzzlePreviewType::Interactable && IsPreview();
}

void PuzzleBase::TriggerPreview(PuzzlePreviewType type) {
    // Taps are ignored until the view is opaque, so one during a fade cannot trigger an exit or a
    // line.
    if (!RenderView->Opaque()) {
        return;
    }
    if (type == PuzzlePreviewType::Interactable) {
        OnInteractableClick();
    } else if (type == PuzzlePreviewType::Background) {
        OnBackgroundClick();
    }
}

void PuzzleBase::ShowOSByEnterState() {
    if (IsPreview()) {
        ShowOS(m_enterState == PuzzleState::After ? OS_After() : OS_Before());
    }
}

void PuzzleBase::TriggerBackgroundByState() {
    if (!IsPreviewClickableEnabled(PuzzlePreviewType::Background)) {
        return;
    }
    OnBackClick();
    const PuzzleEnterType enterType = m_enterState == PuzzleState::After ? m_info->IsEnterAfter : m_info->IsEnterBefore;
    // `OnAction` left this kind of preview without a mask, so one is put up now to catch further
    // taps while the exit waits.
    if (IsPreview() && enterType == PuzzleEnterType::BackButtonAndPreviewBack) {
        Hud().ShowBlockMask(*this, {});
    }
}

void PuzzleBase::GetItem(const std::vector<std::string>& keys, Action onNotebookClosed) {
    // Counted when the item is taken, but checked only when the notebook reports back. With two
    // getters tapped in a row, the count is 2 at both reports and both pass the check, unless the
    // first one led to `OnExit` and so set `m_isEndOwed`.
    ++m_itemCount;
    const auto finish = [this, onNotebookClosed] {
        GetItemCompleted();
        onNotebookClosed();
    };
    Hud().Notebook()->AddItem(keys, {this, finish});
}

void PuzzleBase::GetItemCompleted() {
    // Items that were taken in a row may all report after the last was counted.
    if (m_itemCount >= std::ssize(m_getters) && !m_isEndOwed) {
        GetAllItemsCompleted();
    }
}

void PuzzleBase::TriggerBlackMask(bool isShow, Action onEased, float time) {
    Hud().Mask().OnEaseBlack(isShow, time, 0, Ease::Linear, std::move(onEased));
}

// Both defaults take 3 seconds and tell nobody when the fade ends.
void PuzzleBase::TriggerBlackMaskDefault() { TriggerBlackMask(true, {}, BLACK_MASK_TIME); }

void PuzzleBase::HideBlackMaskDefault() { TriggerBlackMask(false, {}, BLACK_MASK_TIME); }

void PuzzleBase::Reflect(TypeBuilder<PuzzleBase>& type) {
    type.Field("MusicAction", &PuzzleBase::MusicAction)
        .Field("OnPuzzleShow", &PuzzleBase::OnPuzzleShow)
        .Field("OnPuzzleHide", &PuzzleBase::OnPuzzleHide)
        .Field("m_previewClickables", &PuzzleBase::m_previewClickables)
        .Operation("TriggerBlackMaskDefault", &PuzzleBase::TriggerBlackMaskDefault)
        .Operation("HideBlackMaskDefault", &PuzzleBase::HideBlackMaskDefault);
}

}  // namespace Marlo::Puzzles
