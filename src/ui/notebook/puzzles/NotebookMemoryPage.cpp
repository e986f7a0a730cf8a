/*
 * Runs a jigsaw that may be played before all its pieces are found. Pieces move the page to OS and
 * at last to GetAllItems, and from either a tap can ask for the board through PuzzleStartEvent.
 * Leaving the board goes through PuzzlePending back to OS; solving it goes through PuzzleEnd,
 * FXCombine and PuzzleClose to Completed. The back key is held from StartBoard until the board is
 * left or the appear effect ends.
 */
#include "ui/notebook/puzzles/NotebookMemoryPage.h"

#include "engine/animation/Animator.h"
#include "services/input/BackController.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/notebook/puzzles/NotebookPuzzleJigsawBase.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookMemoryPage, NotebookPuzzlePageBase);
REGISTER_TYPE(NotebookUmberPicturePage, NotebookMemoryPage);

void NotebookMemoryPage::Reflect(TypeBuilder<NotebookMemoryPage>& type) {
    type.Field("m_puzzle", &NotebookMemoryPage::m_puzzle)
        .Field("m_pointFocus", &NotebookMemoryPage::m_pointFocus)
        .Field("m_timeAppear", &NotebookMemoryPage::m_timeAppear)
        .Field("m_fxAppear", &NotebookMemoryPage::m_fxAppear)
        .Field("m_afterPuzzleEndEvents", &NotebookMemoryPage::m_afterPuzzleEndEvents)
        .Operation("OnGetting", &NotebookMemoryPage::OnGetting)
        .Operation("OnClick", &NotebookMemoryPage::OnClick);
}

void NotebookMemoryPage::Init() {
    m_puzzle->Init();
    m_puzzle->CompletedEvent.Add({this, &NotebookMemoryPage::PuzzleEnd});
    Display(MemoryState::Empty);
}

void NotebookMemoryPage::OnGetting() {
    // Without this test a late call could pull a Completed page back to GetAllItems.
    if (m_state != MemoryState::GetAllItems && m_state != MemoryState::Completed) {
        ++m_itemCount;
        Display(m_puzzle->IsGetAllItems() ? MemoryState::GetAllItems : MemoryState::OS);
    }
}

void NotebookMemoryPage::OnClick() {
    // With 4 pieces owned, a RecordCount() of 4 means that they are all joined already, so the
    // board would offer nothing to do. With 4 owned and one group of 3 it is 3, and the board is
    // asked for. A single piece has nothing to join.
    const bool isPartial = m_state == MemoryState::OS;
    if (isPartial && m_itemCount == 1) {
        ShowOS(OSPair_NoEnter.Singular);
        m_puzzle->PlayFirstPieceSound();
    } else if (isPartial && m_itemCount == m_puzzle->RecordCount()) {
        ShowOS(OS_Undone);
    } else if (isPartial || m_state == MemoryState::GetAllItems) {
        PuzzleStartEvent.Invoke(*this);
    }
}

void NotebookMemoryPage::Display(MemoryState state) {
    if (state == m_state) {
        return;
    }
    // Set before the switch because a case may call Display again: OnAllItems can go straight to
    // Completed, and that has to stay the last state.
    SetState(state);
    ShowColorfulImages(state == MemoryState::Completed);
    switch (state) {
        case MemoryState::Empty:
            m_puzzle->Hidden();
            break;
        case MemoryState::GetAllItems:
            OnAllItems();
            break;
        case MemoryState::PuzzleStart:
            StartBoard();
            break;
        case MemoryState::PuzzleEnd:
            FinishBoard();
            break;
        case MemoryState::FXCombine:
            m_puzzle->PlayFXCombine({this, [this] { Display(MemoryState::PuzzleClose); }});
            break;
        case MemoryState::PuzzleClose:
            AnnounceEnd();
            m_puzzle->PlayEffectSound();
            PlayFXAppear();
            break;
        case MemoryState::PuzzlePending:
            LeaveBoard();
            break;
        case MemoryState::Completed:
            m_puzzle->Owner().SetActive(false);
            m_fxAppear->Owner().SetActive(false);
            break;
        default:
            break;
    }
}

void NotebookMemoryPage::PlayFXAppear() {
    m_fxAppear->SetTrigger("Play");
    m_puzzle->Owner().SetActive(false);
}

void NotebookMemoryPage::TriggerFXAppearEnd() {
    ReleaseBackKey();
    ShowOS(OS_FXEnd);
    Notebook().PuzzleEnd(m_puzzle->Owner(), false, m_afterPuzzleEndEvents);
    Display(MemoryState::Completed);
}

void NotebookMemoryPage::LoadRecord() { m_puzzle->LoadRecord(); }

void NotebookMemoryPage::StartBoard() {
    ShowOS(OS_Start);
    const bool canLeave = !m_puzzle->IsGetAllItems();
    const Action leave = canLeave ? Action(this, &NotebookMemoryPage::PuzzlePending) : Action();
    HoldBackKey(leave);
    Notebook().PuzzleStart(m_puzzle->Owner(), canLeave, leave);
    m_puzzle->TriggerStart();
}

void NotebookMemoryPage::FinishBoard() {
    // The empty action takes leaving away while the pieces glide and the effects play. The key
    // stays held until TriggerFXAppearEnd.
    HoldBackKey({});
    m_puzzle->PlayAutoMoveSound();
    m_puzzle->TriggerEnd({this, [this] {
                              ShowOS(OS_PuzzleEnd);
                              Display(MemoryState::FXCombine);
                          }});
    m_puzzle->PlayPuzzleSuccessSound();
}

void NotebookMemoryPage::LeaveBoard() {
    ReleaseBackKey();
    // PuzzlePending keeps the tap area off during this move, so no tap asks for the board until
    // the pieces rest.
    m_puzzle->Reposition({this, [this] {
                              Notebook().PuzzleEnd(m_puzzle->Owner(), true);
                              Display(MemoryState::OS);
                          }});
}

void NotebookMemoryPage::HoldBackKey(Action action) {
    m_holdsBackKey = true;
    BackController::Register(BackPriority::NotebookPuzzle, std::move(action));
}

void NotebookMemoryPage::ReleaseBackKey() {
    // The flag is cleared as it is read, so a second release, such as the one in OnDestroy, does
    // not unregister an entry that this page no longer holds.
    if (std::exchange(m_holdsBackKey, false)) {
        BackController::Unregister(BackPriority::NotebookPuzzle);
    }
}

}  // namespace Marlo::UI
