/*
 * Drives a routine puzzle through its stages with a state machine that is ticked from the update
 * loop. Init registers the tick, InitView reads the day's row and picks the first stage, and
 * CurrentPuzzle enters it. Subclasses and content then report the end of each stage, which moves
 * the machine to the next one the day has. Completing or unloading the puzzle takes the tick away
 * again.
 */
#include "puzzles/drag/PuzzleRoutineBase.h"

#include <stdexcept>

#include "puzzles/framework/PuzzleManager.h"
#include "services/events/UpdateManager.h"

namespace Marlo::Puzzles {
namespace {

constexpr const char* COMPLETE_CALL = "Complete";

}  // namespace

REGISTER_TYPE(PuzzleRoutineDefine, PuzzleDefineBase);
REGISTER_TYPE(PuzzleRoutineBase, PuzzleDragHandler);

void PuzzleRoutineBase::Init(Marlo::Chapter chapter) {
    PuzzleDragHandler::Init(chapter);
    UpdateManager::RegisterUpdate({this, &PuzzleRoutineBase::HandleFSM});
    m_state.Transit(RoutineState::Init);
}

void PuzzleRoutineBase::InitView() {
    PuzzleDragHandler::InitView();
    m_define = std::dynamic_pointer_cast<PuzzleRoutineDefine>(PuzzleManager::I()->GetDefine(Key));
    // The cast gives null both for a missing row and for one of another type. GetState reads
    // m_define without a test, so it must not run before this point.
    if (!m_define) {
        throw std::logic_error(fmt::format("The row of puzzle '{}' has no PuzzleRoutineDefine", Key));
    }
    m_defaultState = GetState_InitView();
    // The closing scene may still be playing: the picture stays as it was left.
    if (m_isActionDone) {
        return;
    }
    if (m_defaultState == RoutineState::Messy) {
        m_onMessyInit.Invoke();
        return;
    }
    // The closing scene is prepared before m_onDefaultInit, so that event finds it in place.
    if (m_defaultState == RoutineState::Popup) {
        PreparePopUp();
    }
    m_onDefaultInit.Invoke();
    if (m_define->IsRainy) {
        m_onRainyInit.Invoke();
    }
}

void PuzzleRoutineBase::Unload() {
    PuzzleDragHandler::Unload();
    StopTicking();
}

void PuzzleRoutineBase::StopTicking() { UpdateManager::UnregisterUpdate({this, &PuzzleRoutineBase::HandleFSM}); }

void PuzzleRoutineBase::CurrentPuzzle() {
    if (!m_isActionDone) {
        m_state.Transit(m_defaultState);
    } else if (IsPopUpOwed()) {
        CancelCalls(COMPLETE_CALL);
        m_state.Transit(RoutineState::Popup);
    }
}

void PuzzleRoutineBase::HandleFSM() {
    // A hidden puzzle could not raise its end, so its stages wait for the player to come back.
    if (!Owner().IsActive()) {
        return;
    }
    const RoutineState state = m_state.Tick();
    // The stage work below belongs to the tick that enters a state; later ticks in the same state
    // stop here.
    if (!m_state.Entering()) {
        return;
    }
    if (state == RoutineState::Popup) {
        // FinishAction is not called on a day that has only the closing scene, so the flag is set
        // here too.
        m_isActionDone = true;
        EnterPopUp();
    } else if (state == RoutineState::Complete) {
        // Ticking ends before EnterComplete, whatever that leads to.
        StopTicking();
        EnterComplete();
    }
}

PuzzleRoutineBase::RoutineState PuzzleRoutineBase::GetState(bool checkMessy, bool checkAction, bool checkPopUp) const {
    // Stages are tried in playing order. On a day with IsMessy and IsPopUp but no IsAction, the
    // first stage is Messy, GetState_AfterMessy gives Popup, and without IsPopUp it would give
    // Complete.
    if (checkMessy && m_define->IsMessy) {
        return RoutineState::Messy;
    }
    if (checkAction && m_define->IsAction) {
        return RoutineState::Action;
    }
    return checkPopUp && m_define->IsPopUp ? RoutineState::Popup : RoutineState::Complete;
}

void PuzzleRoutineBase::ShowMessyCompleteOS() {
    ShowOS(MessyOS_End);
    m_state.Transit(GetState_AfterMessy());
}

void PuzzleRoutineBase::ShowMessyLockOS() {
    if (m_isMessyLock) {
        ShowOS(MessyOS_Lock);
    }
}

void PuzzleRoutineBase::FinishAction() {
    m_isActionDone = true;
    m_state.Transit(GetState_AfterAction());
}

void PuzzleRoutineBase::CompleteAfter(float seconds) {
    CancelCalls(COMPLETE_CALL);
    // A closing scene cut short by leaving ends only once the next showing has played the rest of it.
    const auto complete = [this] {
        // Asked when the time is up, not when the call is booked, because the player may leave in
        // between.
        if (!IsPopUpOwed()) {
            m_state.Transit(RoutineState::Complete);
        }
    };
    CallAfter(seconds, complete, COMPLETE_CALL);
}

void PuzzleRoutineDefine::Reflect(TypeBuilder<PuzzleRoutineDefine>& type) {
    type.Field("IsMessy", &PuzzleRoutineDefine::IsMessy)
        .Field("IsAction", &PuzzleRoutineDefine::IsAction)
        .Field("IsPopUp", &PuzzleRoutineDefine::IsPopUp)
        .Field("IsRainy", &PuzzleRoutineDefine::IsRainy);
}

void PuzzleRoutineBase::Reflect(TypeBuilder<PuzzleRoutineBase>& type) {
    type.Field("MessyOS_End", &PuzzleRoutineBase::MessyOS_End)
        .Field("MessyOS_Lock", &PuzzleRoutineBase::MessyOS_Lock)
        .Field("m_onDefaultInit", &PuzzleRoutineBase::m_onDefaultInit)
        .Field("m_onMessyInit", &PuzzleRoutineBase::m_onMessyInit)
        .Field("m_onRainyInit", &PuzzleRoutineBase::m_onRainyInit)
        .Operation("ShowMessyCompleteOS", &PuzzleRoutineBase::ShowMessyCompleteOS)
        .Operation("ShowMessyLockOS", &PuzzleRoutineBase::ShowMessyLockOS)
        .Operation("UnlockMessyLock", &PuzzleRoutineBase::UnlockMessyLock);
}

}  // namespace Marlo::Puzzles
