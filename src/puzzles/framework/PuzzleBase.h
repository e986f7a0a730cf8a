#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "puzzles/framework/PuzzleInfo.h"
#include "puzzles/framework/PuzzlePreviewClickable.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/MusicAction.h"

namespace Marlo {
class View;
}

namespace Marlo::Puzzles {

class PuzzleItemGetter;
class PuzzleStateChanger;

/// The root of every puzzle's template, and the life cycle that all kinds share.
///
/// A puzzle is made hidden (`OnCreate`, `Init`), and then shown any number of times (`InitView`, a fade, and one of
/// `BeforePuzzle`, `CurrentPuzzle` and `AfterPuzzle`). A showing ends through `OnExit` when it is solved, or else
/// through `OnPending`. A puzzle never hides or passes itself: it raises events, and `Main` answers.
class PuzzleBase : public Component, public IAudioEventSender {
public:
    Marlo::MusicAction MusicAction;
    ContentEvent<> OnPuzzleShow;  ///< At the end of every entry.
    ContentEvent<> OnPuzzleHide;  ///< When either exit starts.
    View* RenderView = nullptr;   ///< What it is faded through; a cross-fade swaps it.
    std::string Key;
    PuzzleState State = PuzzleState::Before;  ///< As it was when the puzzle was made.
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;

    /// Once, with `Key` set.
    virtual void Init(Marlo::Chapter chapter);
    /// Before every fade-in, and also before a transition's fade-out.
    virtual void InitView();
    /// Before the object is destroyed.
    virtual void Unload() {}
    /// What the puzzle loads as it is set up, beyond what its template holds. Asked of the template's dormant copy
    /// when a preload brings the template in, and held until the puzzle is unloaded, so that the pictures have
    /// decoded by the time it opens.
    virtual std::vector<std::shared_ptr<Asset>> ReadAhead() const { return {}; }

    Tween Fade(bool isShow, float duration, float delay, Ease ease, Action onFaded);
    /// Always linear.
    Tween Hidden(float duration, float delay, Ease ease, Action onHidden);

    bool IsBackButtonEnabled() const { return m_isBackBtnEnabled; }
    /// Whether a tap on such an area would act now.
    bool IsPreviewClickableEnabled(PuzzlePreviewType type) const;

    /// Eases the whole screen to black, or back.
    void TriggerBlackMask(bool isShow, Action onEased, float time);
    void TriggerBlackMaskDefault();
    void HideBlackMaskDefault();

    // The keys of its lines in this chapter; any may be empty.
    const std::string& OS_Before() const { return Lines().Before; }
    const std::string& OS_Start() const { return Lines().Start; }
    const std::string& OS_FinalStep() const { return Lines().FinalStep; }
    const std::string& OS_End() const { return Lines().End; }
    const std::string& OS_After() const { return Lines().After; }
    const std::string& OS_Pending() const { return Lines().Pending; }

    static void Reflect(TypeBuilder<PuzzleBase>& type);

protected:
    static constexpr float TIME_DELAYOS_SHOW = 1;

    void OnCreate() override;
    virtual void BeforePuzzle() {}
    /// Play starts here, again at each showing while the puzzle is due.
    virtual void CurrentPuzzle() {}
    virtual void AfterPuzzle() {}
    virtual void OnInteractableClick() { ShowOSByEnterState(); }
    virtual void OnBackgroundClick() { TriggerBackgroundByState(); }
    /// What a kind calls when the player has solved it.
    virtual void OnCompleted() { OnExit(); }
    virtual void OnBackClick();
    /// Every item getter has handed over its items.
    virtual void GetAllItemsCompleted() {}
    /// Behind the question whether to go home.
    virtual void SetBlur(bool show);

    Tween Show(float duration, float delay, Ease ease, Action onShown);
    void OnEnter();
    /// The solved exit: raises `Puzzle_End` after the row's delay.
    void OnExit();
    /// The unsolved exit: raises `Puzzle_Pending` after `delay`.
    void OnPending(float delay);
    /// Does nothing for an empty key.
    void ShowOS(const std::string& key);
    /// Has a line that this puzzle shows soon made ready over the next frames (`IngameUI::PrepareOS`). Does nothing for
    /// an empty key.
    static void PrepareOS(const std::string& key);
    /// Also runs while the puzzle is hidden, but never once it is destroyed.
    void DelayCall(float seconds, Action action) { CallAfter(seconds, std::move(action)); }
    void PreloadNextStep();
    void RegisterAndShowBackBtn();
    void UnregisterAndHideBackBtn();
    void GetItem(const std::vector<std::string>& keys, Action onNotebookClosed);
    void GetItemCompleted();

    const PuzzleOSInfo* m_OS = nullptr;  ///< The row's, unless a kind points it at other lines.
    const PuzzleInfo* m_info = nullptr;
    PuzzleTimeInfo m_time;
    std::vector<Ref<PuzzleStateChanger>> m_changers;
    std::vector<Ref<PuzzleItemGetter>> m_getters;
    int m_itemCount = 0;
    PuzzleState m_enterState = PuzzleState::Unknown;  ///< The key's state at the last `InitView`.
    bool m_isBackBtnEnabled = false;

private:
    const PuzzleChapterOS& Lines() const;
    void EnterCurrent();
    void OnAction(PuzzleEnterType enterType, const std::string& key);
    void RegisterAndroidBack(bool isShowBackBtn);
    void AskToGoHome();
    void OnCountDownToExit();
    void OnClickToExit();
    void OnDelayOSAndCountDown(const std::string& key);
    void TriggerPreview(PuzzlePreviewType type);
    void ShowOSByEnterState();
    void TriggerBackgroundByState();
    bool IsPreview() const { return m_enterState == PuzzleState::Before || m_enterState == PuzzleState::After; }
    Routine PuzzleEnd();
    Routine PuzzlePending(float delay);
    void SendSpentTime();

    std::vector<Ref<PuzzlePreviewClickable>> m_previewClickables;
    bool m_isTriggerClick = false;
    bool m_isEndOwed = false;                ///< It is solved, and `Puzzle_End` has not been raised yet.
    RoutineHandle m_end;                     ///< The wait before `Puzzle_End`.
    std::optional<float> m_puzzleStartTime;  ///< Set while the time spent is measured.
};

}  // namespace Marlo::Puzzles
