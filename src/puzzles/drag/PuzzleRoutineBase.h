#pragma once

#include "framework/FiniteState.h"
#include "puzzles/drag/PuzzleDragHandler.h"

namespace Marlo::Puzzles {

/// Which stages a routine puzzle has on one day.
class PuzzleRoutineDefine : public PuzzleDefineBase {
public:
    bool IsMessy = true;
    bool IsAction = true;
    bool IsPopUp = true;
    bool IsRainy = false;  ///< Ignored on a messy day.

    bool IsOnlyPopup() const { return !IsMessy && !IsAction && IsPopUp; }

    static void Reflect(TypeBuilder<PuzzleRoutineDefine>& type);
};

/// An everyday task in up to three stages: tidying, the task itself, and a closing scene that plays alone.
///
/// The template plays the first two and reports their ends. A new showing starts them again, so the three `Init`
/// events must leave a picture that can be played; once the task is done, a new showing goes on where it was left,
/// and plays first what the closing scene had still to play.
class PuzzleRoutineBase : public PuzzleDragHandler {
public:
    enum class RoutineState { Unknown = -1, Init, Enter, Messy, Action, Popup, Complete };

    void Init(Marlo::Chapter chapter) override;
    /// Throws when the puzzle's row has no `PuzzleRoutineDefine`.
    void InitView() override;
    void Unload() override;

    /// The tidying is done.
    void ShowMessyCompleteOS();
    /// Says why a step cannot be taken yet, until `UnlockMessyLock`.
    void ShowMessyLockOS();
    void UnlockMessyLock() { m_isMessyLock = false; }

    static void Reflect(TypeBuilder<PuzzleRoutineBase>& type);

protected:
    PuzzleRoutineBase() = default;

    void CurrentPuzzle() override;
    /// On a day that has only the closing scene, shows it before the puzzle fades in.
    virtual void PreparePopUp() = 0;
    /// Plays the closing scene, or what is left of it, which must lead to `CompleteAfter`.
    virtual void EnterPopUp() = 0;
    /// Whether the closing scene was cut short, as it is when the puzzle is left while it plays, and has something
    /// left to play.
    virtual bool IsPopUpOwed() const { return false; }
    virtual void EnterComplete() { OnCompleted(); }

    /// The first of the stages asked for that this day has.
    RoutineState GetState(bool checkMessy, bool checkAction, bool checkPopUp) const;
    RoutineState GetState_InitView() const { return GetState(true, true, true); }
    RoutineState GetState_AfterMessy() const { return GetState(false, true, true); }
    RoutineState GetState_AfterAction() const { return GetState(false, false, true); }
    void FinishAction();
    /// The task is done, and a new showing goes on with the closing scene.
    bool IsActionDone() const { return m_isActionDone; }
    /// Replaces an earlier request that has not come yet.
    void CompleteAfter(float seconds);

    RoutineState m_defaultState = RoutineState::Unknown;  ///< The day's first stage.
    std::shared_ptr<PuzzleRoutineDefine> m_define;

private:
    void HandleFSM();
    void StopTicking();

    std::string MessyOS_End;
    std::string MessyOS_Lock;
    ContentEvent<> m_onDefaultInit;
    ContentEvent<> m_onMessyInit;
    ContentEvent<> m_onRainyInit;
    bool m_isMessyLock = true;
    bool m_isActionDone = false;
    FiniteState<RoutineState> m_state{RoutineState::Unknown};
};

}  // namespace Marlo::Puzzles
