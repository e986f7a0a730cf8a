/*
 * Runs a puzzle picture that hands over to a second puzzle, the lock, and is completed by a call
 * from content. On each showing it raises the entry events that fit its own state, then sets two
 * optional objects by the state of the lock. The way to the lock goes through an asynchronous
 * load, whose callback starts the cross-fade.
 */
#include "puzzles/drag/PuzzleNightArrow.h"

#include "puzzles/framework/PuzzleManager.h"
#include "services/audio/PraxAudioManager.h"
#include "services/tween/UIHepler.h"
#include "services/views/ViewManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleNightArrow, PuzzleDragHandler);

void PuzzleNightArrow::InitView() {
    PuzzleDragHandler::InitView();
    if (m_enterState != PuzzleState::Skip && m_enterState != PuzzleState::Unknown) {
        OnPuzzleEnter.Invoke();
    }
    // A puzzle already passed raises both events, OnPuzzleEnter first, so content can build the
    // common picture and then alter it.
    if (m_enterState == PuzzleState::After) {
        OnCompleteEnter.Invoke();
    }
    // Comes last, so the lock's state has the final word on the two objects whatever the events
    // did to them.
    InitExtraPuzzle();
}

void PuzzleNightArrow::InitExtraPuzzle() {
    if (!m_puzzleKey.empty()) {
        const PuzzleState lockState = PuzzleManager::I()->GetState(m_puzzleKey);
        // In a state other than Current or After both objects are hidden. Without a key they stay
        // as content left them.
        UIHepler::SetActive(m_before, lockState == PuzzleState::Current);
        UIHepler::SetActive(m_after, lockState == PuzzleState::After);
    }
}

void PuzzleNightArrow::TriggerKitchenLockPuzzle() {
    // The way back goes before the load begins, or the player could leave while the callback is
    // still to come.
    UnregisterAndHideBackBtn();
    LoadLockPuzzle();
    PraxAudioManager::I()->PlaySoundOneShotMono(m_clickedSound);
}

void PuzzleNightArrow::LoadLockPuzzle() {
    PuzzleManager::I()->Load(m_puzzleKey, true, {this, &PuzzleNightArrow::CrossFadeToLock});
}

void PuzzleNightArrow::CrossFadeToLock() {
    const Ref<PuzzleManager> puzzles = PuzzleManager::I();
    // Both halves of the transition share one fade action that carries no key, so the manager has
    // to know both keys before the transition is set up.
    puzzles->SetFadeOutKey(Key);
    puzzles->SetFadeInKey(m_puzzleKey);
    const FadeAction fade{puzzles, &PuzzleManager::Fade};
    const TransitionInfo info{.Duration = m_crossFadeTime};
    ViewManager::I()
        ->Transition()
        .SetFadeOut({ActionType::Puzzle_Pending, Key}, fade, info)
        .SetFadeIn({ActionType::Puzzle_Start, m_puzzleKey}, fade, info);
}

void PuzzleNightArrow::OnCompleted() {
    // Content may call CompletePuzzle repeatedly; the line and the action come only the first
    // time.
    if (std::exchange(m_isComplete, true)) {
        return;
    }
    ShowOS(OS_End());
    RaiseAction(ActionType::Puzzle_PassAndFlow, Key);
}

void PuzzleNightArrow::Reflect(TypeBuilder<PuzzleNightArrow>& type) {
    type.Field("m_puzzleKey", &PuzzleNightArrow::m_puzzleKey)
        .Field("m_crossFadeTime", &PuzzleNightArrow::m_crossFadeTime)
        .Field("m_before", &PuzzleNightArrow::m_before)
        .Field("m_after", &PuzzleNightArrow::m_after)
        .Field("m_clickedSound", &PuzzleNightArrow::m_clickedSound)
        .Field("DelayAfterOS", &PuzzleNightArrow::DelayAfterOS)
        .Field("OnPuzzleEnter", &PuzzleNightArrow::OnPuzzleEnter)
        .Field("OnCompleteEnter", &PuzzleNightArrow::OnCompleteEnter)
        .Operation("CompletePuzzle", &PuzzleNightArrow::CompletePuzzle)
        .Operation("TriggerKitchenLockPuzzle", &PuzzleNightArrow::TriggerKitchenLockPuzzle);
}

}  // namespace Marlo::Puzzles
