/*
 * Takes a sorting puzzle from its first card to the finished picture, with Display as the one
 * place where a state takes effect. Cards move the page to OS and then GetAllItems, where a tap
 * starts the board. Once the puzzle reports completion, each state waits for something before the
 * next: PuzzleEnd for the cards, FXCombine for a timer, and PuzzleClose for the appear effect,
 * whose end calls TriggerFXAppearEnd and so leads to Completed.
 */
#include "ui/notebook/puzzles/NotebookFamiliarPaintingPage.h"

#include "engine/animation/Animator.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/notebook/puzzles/NotebookPuzzleSortHandler.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookFamiliarPaintingPage, NotebookPuzzlePageBase);

void NotebookFamiliarPaintingPage::Reflect(TypeBuilder<NotebookFamiliarPaintingPage>& type) {
    type.Field("m_puzzle", &NotebookFamiliarPaintingPage::m_puzzle)
        .Field("m_timeCombine", &NotebookFamiliarPaintingPage::m_timeCombine)
        .Field("m_fxCombine", &NotebookFamiliarPaintingPage::m_fxCombine)
        .Field("m_fxAppear", &NotebookFamiliarPaintingPage::m_fxAppear)
        .Operation("OnGetting", &NotebookFamiliarPaintingPage::OnGetting)
        .Operation("OnClick", &NotebookFamiliarPaintingPage::OnClick);
}

void NotebookFamiliarPaintingPage::Init() {
    m_puzzle->Init();
    m_puzzle->CompletedEvent.Add({this, &NotebookFamiliarPaintingPage::PuzzleEnd});
    Display(MemoryState::Empty);
}

void NotebookFamiliarPaintingPage::OnGetting() {
    // Counted before the state is shown, as a tap in OS picks its key by this number.
    ++m_itemCount;
    Display(m_puzzle->IsGetAllItems() ? MemoryState::GetAllItems : MemoryState::OS);
}

void NotebookFamiliarPaintingPage::OnClick() {
    if (m_state == MemoryState::GetAllItems) {
        PuzzleStart();
    } else if (m_state == MemoryState::OS) {
        ShowOS(OSPair_NoEnter.GetKey(m_itemCount));
    }
}

void NotebookFamiliarPaintingPage::Display(MemoryState state) {
    SetState(state);
    ShowColorfulImages(state == MemoryState::PuzzleEnd || state == MemoryState::PuzzleClose ||
                       state == MemoryState::Completed);
    switch (state) {
        case MemoryState::Empty:
            m_puzzle->Hidden();
            break;
        case MemoryState::GetAllItems:
            // OnAllItems may call Display(Completed) from in here. SetState has already run and
            // nothing follows the switch, so the outer call does not put GetAllItems back.
            OnAllItems();
            break;
        case MemoryState::PuzzleStart:
            ShowOS(OS_Start);
            // False and an empty action offer no way to leave half way: a tap starts this board
            // only when all the cards are owned.
            Notebook().PuzzleStart(m_puzzle->Owner(), false, {});
            m_puzzle->TriggerStart();
            break;
        case MemoryState::PuzzleEnd:
            ShowOS(OS_PuzzleEnd);
            m_puzzle->TriggerEnd({this, [this] { Display(MemoryState::FXCombine); }});
            break;
        case MemoryState::FXCombine:
            m_fxCombine->SetActive(true);
            m_puzzle->PlayEffectSound();
            StartRoutine(DelayDisplay(m_timeCombine, MemoryState::PuzzleClose));
            break;
        case MemoryState::PuzzleClose:
            m_fxCombine->SetActive(false);
            AnnounceEnd();
            m_puzzle->Owner().SetActive(false);
            PlayFXAppear();
            break;
        case MemoryState::Completed:
            m_puzzle->Owner().SetActive(false);
            m_fxAppear->Owner().SetActive(false);
            break;
        default:
            break;
    }
}

void NotebookFamiliarPaintingPage::PlayFXAppear() {
    // OnCreate switched the effect off, so it is made active before its trigger is set.
    m_fxAppear->Owner().SetActive(true);
    m_fxAppear->SetTrigger("Play");
}

void NotebookFamiliarPaintingPage::TriggerFXAppearEnd() {
    ShowOS(OS_FXEnd);
    m_puzzle->Completed();
    Display(MemoryState::Completed);
    Notebook().PuzzleEnd(m_puzzle->Owner(), false);
}

void NotebookFamiliarPaintingPage::OnCreate() {
    m_fxCombine->SetActive(false);
    m_fxAppear->Owner().SetActive(false);
}

}  // namespace Marlo::UI
