/*
 * Holds the steps that the puzzle pages share: the state with its tap area, the pictures, the
 * delays and the report that a puzzle has ended. A page's Display calls SetState and then these
 * steps, and OnAllItems may call the virtual Display in turn, so it can be entered again before it
 * returns. The tap area follows m_state, and OnDisable reads it to finish an ending that was cut
 * short.
 */
#include "ui/notebook/puzzles/NotebookPuzzlePageBase.h"

#include "engine/canvas/Image.h"
#include "framework/routines/RoutineHelper.h"
#include "services/GameLinks.h"
#include "ui/notebook/NotebookManager.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookPuzzlePageBase, Component);

void NotebookPuzzlePageBase::Reflect(TypeBuilder<NotebookPuzzlePageBase>& type) {
    type.Field("m_colorfulImages", &NotebookPuzzlePageBase::m_colorfulImages)
        .Field("m_puzzleKey", &NotebookPuzzlePageBase::m_puzzleKey)
        .Field("m_trigger", &NotebookPuzzlePageBase::m_trigger)
        .Field("OSPair_NoEnter", &NotebookPuzzlePageBase::OSPair_NoEnter)
        .Field("OS_Start", &NotebookPuzzlePageBase::OS_Start)
        .Field("OS_Undone", &NotebookPuzzlePageBase::OS_Undone)
        .Field("OS_PuzzleEnd", &NotebookPuzzlePageBase::OS_PuzzleEnd)
        .Field("OS_FXEnd", &NotebookPuzzlePageBase::OS_FXEnd)
        .Field("m_isAutoEnterPuzzle", &NotebookPuzzlePageBase::m_isAutoEnterPuzzle)
        .Operation("AddEventListener", &NotebookPuzzlePageBase::AddEventListener)
        .Operation("RemoveEventListener", &NotebookPuzzlePageBase::RemoveEventListener)
        .Operation("TriggerFXAppearEnd", &NotebookPuzzlePageBase::TriggerFXAppearEnd)
        .Operation("PuzzleStart", &NotebookPuzzlePageBase::PuzzleStart)
        .Operation("PuzzleEnd", &NotebookPuzzlePageBase::PuzzleEnd)
        .Operation("PuzzlePending", &NotebookPuzzlePageBase::PuzzlePending);
}

// Until this is called OnAction hears nothing. RemoveEventListener passes the same object and
// method, and the two must stay alike.
void NotebookPuzzlePageBase::AddEventListener() {
    DomainEvents::Register<ActionEvent>({this, &NotebookPuzzlePageBase::OnAction});
}

void NotebookPuzzlePageBase::RemoveEventListener() {
    DomainEvents::Unregister<ActionEvent>({this, &NotebookPuzzlePageBase::OnAction});
}

void NotebookPuzzlePageBase::OnDisable() {
    // The story may shut the book while the picture is appearing, and the effect then never reaches its last event.
    if (m_state == MemoryState::PuzzleClose && !Owner().IsActive()) {
        // The call leads to Completed, so a later disabling does not ask for it again.
        CallAfter(0, {this, &NotebookPuzzlePageBase::TriggerFXAppearEnd});
    }
}

NotebookManager& NotebookPuzzlePageBase::Notebook() const { return *Ref(GetComponentInParent<NotebookManager>()); }

void NotebookPuzzlePageBase::SetState(MemoryState state) {
    m_state = state;
    m_trigger->SetActive(state == MemoryState::OS || state == MemoryState::GetAllItems);
}

void NotebookPuzzlePageBase::OnAllItems() {
    // A puzzle that was passed before goes straight to its finished look, without board or
    // effects.
    if (GameLinks::Get().IsPassPuzzle(m_puzzleKey)) {
        Display(MemoryState::Completed);
    } else if (m_isAutoEnterPuzzle) {
        Notebook().TriggerAutoPuzzle(*this);
    }
}

void NotebookPuzzlePageBase::AnnounceEnd() {
    Notebook().ResetFocus();
    // Taken off before the action is raised, so a Panoramic_End that comes in answer does not ask
    // for PuzzleClose a second time.
    RemoveEventListener();
    RaiseAction(ActionType::Puzzle_End, m_puzzleKey);
}

void NotebookPuzzlePageBase::ShowOS(const std::string& key) {
    if (!key.empty()) {
        RaiseAction(ActionType::OS_Lower, key);
    }
}

void NotebookPuzzlePageBase::ShowColorfulImages(bool isShow) {
    for (Image* image : m_colorfulImages) {
        image->Owner().SetActive(isShow);
    }
}

Routine NotebookPuzzlePageBase::DelayInvoke(float seconds, Action callback) {
    return RoutineHelper::Delay(seconds, std::move(callback));
}

// The caller has to hand the routine to StartRoutine. The state is captured by value, since the
// lambda runs after this call has returned.
Routine NotebookPuzzlePageBase::DelayDisplay(float seconds, MemoryState state) {
    return DelayInvoke(seconds, {this, [this, state] { Display(state); }});
}

void NotebookPuzzlePageBase::OnAction(const ActionEvent& event) {
    // Goes to PuzzleClose from whatever state the page is in, past PuzzleEnd and FXCombine, and
    // looks at the event's type alone.
    if (event.Type == ActionType::Panoramic_End) {
        Display(MemoryState::PuzzleClose);
    }
}

}  // namespace Marlo::UI
